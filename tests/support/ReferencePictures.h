// Renders held to pictures kept beside the test that makes them (its data/ folder): painting made faster must not
// change what a user sees. After a change meant to be seen, KORVANE_UPDATE_RENDERS=1 writes the pictures anew.
#pragma once

#include "DataFiles.h"
#include "ImageProbe.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace Testing {

// The picture `name` in the data/ folder beside `sourceFile` (the test's __FILE__).
inline QString ReferencePath(const char* sourceFile, const char* name)
{
    return DataPath(sourceFile, QStringLiteral("%1.png").arg(QString::fromUtf8(name)));
}

// The render equals the kept picture pixel for pixel (or, when updating, becomes it).
inline void ExpectReference(const QImage& render, const char* sourceFile, const char* name)
{
    const QString path = ReferencePath(sourceFile, name);
    if (qEnvironmentVariableIsSet("KORVANE_UPDATE_RENDERS")) {
        ASSERT_TRUE(render.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", 0)) << path.toStdString();
        return;
    }
    const QImage expected(path);
    ASSERT_EQ(expected.size(), render.size()) << path.toStdString();
    int count = 0;
    const QStringList listed = Differences(render, expected, &count);
    EXPECT_EQ(count, 0) << name << ": " << listed.join(QStringLiteral("; ")).toStdString();
}

} // namespace Testing
