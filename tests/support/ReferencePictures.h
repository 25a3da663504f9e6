// Renders held to pictures kept beside the test that makes them (its data/ folder): painting made faster must not
// change what a user sees. After a change meant to be seen, KORVANE_UPDATE_RENDERS=1 writes the pictures anew.
#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace Testing {

// data/<name>.png beside the source file; a relative __FILE__ is relative to the build folder, the parent of the
// programs' folder.
inline QString ReferencePath(const char* sourceFile, const char* name)
{
    const QDir build(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    const QString source = build.filePath(QString::fromLocal8Bit(sourceFile));
    return QFileInfo(source).dir().filePath(QStringLiteral("data/%1.png").arg(QString::fromLatin1(name)));
}

// The pixels where the two differ, as "(x, y) got #aarrggbb, expected #aarrggbb", the first few of them; `count`
// gets how many there are.
inline QStringList PixelDifferences(const QImage& got, const QImage& expected, int* count)
{
    QStringList listed;
    *count = 0;
    const QImage a = got.convertToFormat(QImage::Format_ARGB32), b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (p[x] != q[x] && ++*count <= 12)
                listed << QStringLiteral("(%1, %2) got %3, expected %4")
                              .arg(x)
                              .arg(y)
                              .arg(QColor::fromRgba(p[x]).name(QColor::HexArgb),
                                   QColor::fromRgba(q[x]).name(QColor::HexArgb));
    }
    return listed;
}

// The render equals the kept picture pixel for pixel (or, when updating, becomes it).
inline void ExpectReferencePicture(const QImage& render, const char* sourceFile, const char* name)
{
    const QString path = ReferencePath(sourceFile, name);
    if (qEnvironmentVariableIsSet("KORVANE_UPDATE_RENDERS")) {
        ASSERT_TRUE(render.convertToFormat(QImage::Format_ARGB32).save(path, "PNG", 0)) << path.toStdString();
        return;
    }
    const QImage expected(path);
    ASSERT_EQ(expected.size(), render.size()) << path.toStdString();
    int count = 0;
    const QStringList listed = PixelDifferences(render, expected, &count);
    EXPECT_EQ(count, 0) << name << ": " << listed.join(QStringLiteral("; ")).toStdString();
}

} // namespace Testing
