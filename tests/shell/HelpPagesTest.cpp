// The help pages: eleven topics and their files in one order, a page found beside the program (by a name in any
// case), a missing folder refused as no help installed, and the pages the build ships: every one there, titled
// as its topic, and linking only to each other.
#include "TestHome.h"
#include "shell/HelpPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

namespace Help = Shell::HelpPages;

namespace {

const QString Shipped = QStringLiteral(KORVANE_PICTURE_DIR "/Help Files");

class HelpPages : public ::testing::Test {
protected:
    void TearDown() override { Help::SetFolder(Shipped); }
    Testing::TempHome home;
};

TEST_F(HelpPages, ElevenTopicsEachWithItsPage)
{
    const QStringList captions{"Introduction",
                               "Getting Started",
                               "The Display",
                               "Menus",
                               "Units",
                               "Creating and Modifying Units",
                               "Importing and Exporting Units",
                               "Copying and Pasting Units",
                               "Waypoints",
                               "Game Play",
                               "Tips and Tricks"};
    const QStringList files{"introduction.html",
                            "getting_started.html",
                            "display.html",
                            "menus.html",
                            "units.html",
                            "creating_modifying_units.html",
                            "import_export_units.html",
                            "copy_paste_units.html",
                            "waypoints.html",
                            "game_play.html",
                            "tips_tricks.html"};
    EXPECT_EQ(Help::Captions(), captions);
    EXPECT_EQ(Help::FileNames(), files);
}

TEST_F(HelpPages, ThePagesLieBesideTheProgramUnlessSetOtherwise)
{
    Help::SetFolder(QString());
    EXPECT_EQ(Help::Folder(), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Help Files")));
}

TEST_F(HelpPages, APageIsFoundInItsFolderAndAMissingOneIsNone)
{
    const QString folder = home.File("Help Files");
    Help::SetFolder(folder);
    EXPECT_THROW(Help::PagePath(0), std::runtime_error) << "no folder";
    QDir().mkpath(folder);
    EXPECT_THROW(Help::PagePath(0), std::runtime_error) << "an empty folder";
    home.Write(QStringLiteral("Help Files/Introduction.HTML"), "<html></html>");
    EXPECT_EQ(Help::PagePath(0), QDir(folder).filePath(QStringLiteral("Introduction.HTML")));
    EXPECT_TRUE(Help::PagePath(10).isEmpty()) << "a page that is not there";
    QDir().mkpath(home.File("Help Files/menus.html"));
    EXPECT_TRUE(Help::PagePath(3).isEmpty()) << "a folder under a page's name is no page";
    Help::SetFolder(home.File("nowhere"));
    for (const int row : {-1, 11, 1000})
        EXPECT_TRUE(Help::PagePath(row).isEmpty()) << "a row outside the table looks at no folder: " << row;
}

// What the build puts beside the program: each page there, titled as its topic, its links naming pages of the
// set (or the web), so no link in the window leads nowhere.
TEST_F(HelpPages, TheShippedPagesAreAllThereAndLinkOnlyToEachOther)
{
    Help::SetFolder(Shipped);
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    static const QRegularExpression link(QStringLiteral(R"re(href="([^"#]*)[^"]*")re"));
    const QStringList files = Help::FileNames();
    for (int row = 0; row < files.size(); ++row) {
        const QString path = Help::PagePath(row);
        ASSERT_FALSE(path.isEmpty()) << files.at(row).toStdString();
        EXPECT_EQ(QFileInfo(path).fileName(), files.at(row));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_EQ(title.match(html).captured(1), Help::Captions().at(row)) << files.at(row).toStdString();
        int links = 0;
        for (auto it = link.globalMatch(html); it.hasNext(); ++links) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(files.contains(target) || target.startsWith(QStringLiteral("https://")))
                << files.at(row).toStdString() << " links to " << target.toStdString();
        }
        EXPECT_GE(links, files.size() - 1) << "every page leads to the others: " << files.at(row).toStdString();
    }
}

// What the page on templates tells a user matches what the program does (tests/files/UnitTemplatesTest): speed and
// range travel only with a missile or a torpedo, and the arcs of an imported unit arrive hidden.
TEST_F(HelpPages, TheTemplatePageTellsWhatATemplateKeepsAndHowItsArcsArrive)
{
    Help::SetFolder(Shipped);
    const int row = int(Help::FileNames().indexOf(QStringLiteral("import_export_units.html")));
    QFile file(Help::PagePath(row));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const QString text = QString::fromUtf8(file.readAll()).remove(tag).simplified();
    for (const char* told : {"Only a missile or a torpedo keeps its speed, range", "arcs arrive hidden",
                             "Visible and Filled unchecked"})
        EXPECT_TRUE(text.contains(QLatin1String(told))) << told;
    EXPECT_FALSE(text.contains(QStringLiteral("side, speed, range"))) << "a ship's template holds no speed";
}

} // namespace
