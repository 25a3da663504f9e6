// The program's pictures: opened once and shared, a missing one reported once, and the toolbar icons of our
// own artwork present and told apart.
#include "TestHome.h"
#include "shell/App.h"
#include "shell/Pictures.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

namespace {

// Each test starts with a fresh log and the real picture folder. The folder is a setting shared by
// the whole process, so a test that needs other files points it at a temporary one.
class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App::CreateErrorLog();
        Pictures::SetFolder(QStringLiteral(KORVANE_PICTURE_DIR));
    }
    // A test's temporary folder is already gone by now, so the setting must not keep pointing
    // there.
    void TearDown() override { Pictures::SetFolder(QStringLiteral(KORVANE_PICTURE_DIR)); }
};

TEST_F(PicturesTest, AccessorOpensItsFileOnceAndSharesThePicture)
{
    const QImage* first = Pictures::PicGrid();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Pictures::PicGrid(), first);
    EXPECT_EQ(Pictures::FileReads(), 1);
}

TEST_F(PicturesTest, ToolbarIconsAreDistinctPictograms)
{
    // The slice goes by position: a name put in ahead of these changes which pictures are checked.
    const QStringList names = Pictures::FileNames().mid(0, 13);
    std::set<QByteArray> seen;
    for (const QString& name : names) {
        const QImage* icon = Pictures::Get(name);
        ASSERT_NE(icon, nullptr) << name.toStdString();
        int opaque = 0;
        for (int y = 0; y < icon->height(); ++y)
            for (int x = 0; x < icon->width(); ++x)
                opaque += qAlpha(icon->pixel(x, y)) > 128;
        // A 24x24 icon has 576 pixels, and 576 / 20 is 28, so 29 to 575 of them must be opaque.
        EXPECT_GT(opaque, icon->width() * icon->height() / 20) << name.toStdString();
        EXPECT_LT(opaque, icon->width() * icon->height()) << name.toStdString() << " has no transparent ground";
        // One fixed format of four bytes a pixel leaves no row padding, so equal pictures give
        // equal bytes.
        const QImage argb = icon->convertToFormat(QImage::Format_ARGB32);
        seen.insert(QByteArray(reinterpret_cast<const char*>(argb.constBits()), argb.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), size_t(names.size()));
}

TEST_F(PicturesTest, MissingPictureIsNullOnEveryCallAndReportedOnce)
{
    Testing::TempHome empty;
    Pictures::SetFolder(empty.Path());
    // Taken before the first lookup, so that its message is counted.
    const int before = Testing::LogSize();
    EXPECT_EQ(Pictures::ww2(), nullptr);
    EXPECT_EQ(Pictures::ww2(), nullptr);
    EXPECT_EQ(Pictures::FileReads(), 0);
    EXPECT_EQ(Testing::LogMessagesSince(before), QStringList{"Could not open the picture ww2.png"});
}

TEST_F(PicturesTest, NamesMatchWithoutRegardToCase)
{
    Testing::TempHome folder;
    // Both stem and ending differ in case, so an exact match fails on a case-sensitive file
    // system.
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVANE_PICTURE_DIR "/PicES.png"), folder.File("pices.PNG")));
    Pictures::SetFolder(folder.Path());
    EXPECT_NE(Pictures::PicES(), nullptr);
}

TEST_F(PicturesTest, UndecodableFileGivesNoPicture)
{
    Testing::TempHome folder;
    // The file exists, so the null must come from decoding.
    folder.Write("PicSonar.png", "not a png at all");
    Pictures::SetFolder(folder.Path());
    EXPECT_EQ(Pictures::PicSonar(), nullptr);
}

} // namespace
