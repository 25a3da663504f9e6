// Files a test keeps beside its source, in the data/ folder of its own folder.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace Testing {

// `name` in the data/ folder beside `sourceFile` (the test's __FILE__); a relative __FILE__ is relative to the
// build folder, the parent of the programs' folder.
inline QString DataPath(const char* sourceFile, const QString& name)
{
    const QDir build(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const QString source = build.filePath(QString::fromUtf8(sourceFile));
    return QFileInfo(source).dir().filePath(QStringLiteral("data/") + name);
}

} // namespace Testing
