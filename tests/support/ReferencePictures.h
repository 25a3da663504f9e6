// Renders held to pictures kept beside the tests (in a data/ folder next to the test's source): faster painting
// must not change what a user sees. After a change meant to be seen, KORVANE_UPDATE_RENDERS=1 writes the pictures
// anew.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace Testing {

// The picture `name` in the data/ folder beside `sourceFile` (the test's __FILE__); a relative __FILE__ is
// relative to the build folder, the parent of the programs' folder.
inline QString ReferencePath(const char* sourceFile, const char* name)
{
    const QDir build(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const QString source = build.filePath(QString::fromUtf8(sourceFile));
    return QFileInfo(source).dir().filePath(QStringLiteral("data/%1.png").arg(QString::fromUtf8(name)));
}

// The pixels where the two differ, as "(x, y) got #aarrggbb, expected #aarrggbb", the first few of them.
inline QStringList Differences(const QImage& got, const QImage& expected, int* count)
{
    QStringList listed;
    *count = 0;
    for (int y = 0; y < got.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(got.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < got.width(); ++x)
            if (a[x] != b[x] && ++*count <= 12)
                listed << QStringLiteral("(%1, %2) got %3, expected %4")
                              .arg(x)
                              .arg(y)
                              .arg(QColor::fromRgba(a[x]).name(QColor::HexArgb),
                                   QColor::fromRgba(b[x]).name(QColor::HexArgb));
    }
    return listed;
}

// The render (ARGB32) equals the kept picture pixel for pixel, or is written as it with KORVANE_UPDATE_RENDERS set.
inline void ExpectReference(const QImage& render, const char* sourceFile, const char* name)
{
    const QString path = ReferencePath(sourceFile, name);
    if (qEnvironmentVariableIsSet("KORVANE_UPDATE_RENDERS")) {
        ASSERT_TRUE(render.save(path, "PNG", 0)) << path.toStdString();
        return;
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(expected.size(), render.size()) << path.toStdString();
    int count = 0;
    const QStringList listed = Differences(render, expected, &count);
    EXPECT_EQ(count, 0) << name << ": " << listed.join(QStringLiteral("; ")).toStdString();
}

} // namespace Testing
