// The help window on the real main window: Help > Show Korvane Help opens it at the frame kept for the run on its
// first topic's page, a click on a topic loads its page from the program's "Help Files", links between the pages
// stay in it, and a missing folder or page is met with a log line or nothing.
#include "OptionsWindowsFixture.h"
#include "TestMainCommon.h"
#include "shell/HelpPages.h"
#include "shell/WindowSettings.h"
#include "ui/dialogs/WindowHelp.h"

#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

class HelpWindowTest : public Testing::OptionsWindowTest {
protected:
    void TearDown() override
    {
        Shell::HelpPages::SetFolder(QStringLiteral(KORVANE_PICTURE_DIR "/Help Files"));
        OptionsWindowTest::TearDown();
    }
    WindowHelp* Open()
    {
        Testing::ChooseMenuItem(QStringLiteral("HelpShowHelp"));
        return WindowHelp::Instance();
    }
    static void ClickRow(WindowHelp* w, int row)
    {
        QListWidget* list = w->ListboxMenu();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    static QString PageShown(WindowHelp* w) { return w->HTMLViewer1()->source().fileName(); }
    int Logged(const QString& line) const { return int(Testing::LogMessages().count(line)); }
};

TEST_F(HelpWindowTest, FirstOpensAtTheDefaultFrameOnTheIntroduction)
{
    WindowHelp* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(w->frameGeometry(), QRect(10, 10, 600, 800));
    QListWidget* list = w->ListboxMenu();
    ASSERT_EQ(list->count(), 11);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Introduction"));
    EXPECT_EQ(list->item(10)->text(), QStringLiteral("Tips and Tricks"));
    // The row that shows as chosen is the page shown: never a topic highlighted beside an empty viewer.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});
    EXPECT_EQ(PageShown(w), QStringLiteral("introduction.html"));
    EXPECT_EQ(w->HTMLViewer1()->documentTitle(), QStringLiteral("Introduction"));
}

// Every topic loads its own page from the folder beside the program, and a second click reloads it.
TEST_F(HelpWindowTest, AClickLoadsTheTopicsPage)
{
    WindowHelp* w = Open();
    const QStringList pages = Shell::HelpPages::FileNames();
    for (int row = 0; row < pages.size(); ++row) {
        ClickRow(w, row);
        EXPECT_EQ(PageShown(w), pages.at(row)) << row;
        EXPECT_EQ(w->HTMLViewer1()->documentTitle(), w->ListboxMenu()->item(row)->text()) << row;
        EXPECT_EQ(w->ListboxMenu()->currentRow(), row);
    }
    w->HTMLViewer1()->clear();
    ClickRow(w, 10);
    EXPECT_FALSE(w->HTMLViewer1()->document()->isEmpty()) << "the selected row's page loads again";
    QTest::keyClick(w->ListboxMenu(), Qt::Key_Up);
    EXPECT_EQ(PageShown(w), QStringLiteral("tips_tricks.html")) << "the arrow keys move the selection only";
    QTest::keyClick(w->ListboxMenu(), Qt::Key_Return);
    EXPECT_EQ(PageShown(w), pages.at(9)) << "Enter reads the row reached without a mouse";
    w->grab().save(Testing::PictureFile(QStringLiteral("help_window.png")));
}

// A link to another page is followed in the window; a link out of the program is the desktop browser's.
TEST_F(HelpWindowTest, LinksBetweenPagesStayInTheWindow)
{
    WindowHelp* w = Open();
    ClickRow(w, 0);
    QTextBrowser* viewer = w->HTMLViewer1();
    EXPECT_TRUE(viewer->openExternalLinks());
    viewer->setSource(viewer->source().resolved(QUrl(QStringLiteral("getting_started.html"))));
    EXPECT_EQ(PageShown(w), QStringLiteral("getting_started.html"));
    EXPECT_EQ(viewer->documentTitle(), QStringLiteral("Getting Started"));
}

// The frame is kept for the run: moved and resized, closed and opened again, it comes back there; the list
// keeps its width and the viewer takes the rest.
TEST_F(HelpWindowTest, TheFrameIsKeptAndTheListKeepsItsWidth)
{
    WindowHelp* w = Open();
    w->setGeometry(300, 200, 900, 700);
    Settle();
    const QRect frame = w->frameGeometry();
    EXPECT_EQ(w->ListboxMenu()->geometry(), QRect(0, 0, 200, 700));
    EXPECT_EQ(w->HTMLViewer1()->geometry(), QRect(200, 0, 700, 700));
    ClickRow(w, 3);
    EXPECT_EQ(Open(), w) << "asked for again: the same window";
    EXPECT_EQ(PageShown(w), QStringLiteral("menus.html"));
    w->close();
    Settle();
    EXPECT_EQ(Game::HelpWindowBounds, QRectF(frame));
    w = Open();
    EXPECT_EQ(w->frameGeometry(), frame);
    EXPECT_EQ(PageShown(w), QStringLiteral("introduction.html")) << "a fresh window shows the first page";
}

// A frame kept on a screen that is gone now comes back onto one that is there.
TEST_F(HelpWindowTest, AFrameOffEveryScreenComesBackOntoOne)
{
    Game::HelpWindowBounds = QRectF(9000, 5000, 600, 800);
    WindowHelp* w = Open();
    bool onAScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onAScreen |= screen->availableGeometry().contains(w->frameGeometry());
    EXPECT_TRUE(onAScreen) << w->frameGeometry().x() << "," << w->frameGeometry().y();
}

// Without the folder, or with nothing in it, each click logs one line and loads nothing; a missing page is no
// failure: nothing is loaded and nothing logged.
TEST_F(HelpWindowTest, AMissingFolderLogsEachClickAndAMissingPageLoadsNothing)
{
    const QString line = QStringLiteral("Exception in Help Window");
    WindowHelp* w = Open();
    ClickRow(w, 0);
    ASSERT_EQ(PageShown(w), QStringLiteral("introduction.html"));
    for (const bool made : {false, true}) {
        const QString folder = home.File(QStringLiteral("Help %1").arg(made));
        if (made)
            QDir().mkpath(folder);
        Shell::HelpPages::SetFolder(folder);
        const int before = Logged(line);
        ClickRow(w, 2);
        ClickRow(w, 2);
        EXPECT_EQ(Logged(line), before + 2) << made;
        EXPECT_EQ(PageShown(w), QStringLiteral("introduction.html")) << made;
    }
    QDir().mkpath(home.File("Some Help"));
    home.Write(QStringLiteral("Some Help/display.html"), "<html><head><title>Only</title></head></html>");
    Shell::HelpPages::SetFolder(home.File("Some Help"));
    const int before = Logged(line);
    ClickRow(w, 5);
    EXPECT_EQ(PageShown(w), QStringLiteral("introduction.html"));
    ClickRow(w, 2);
    EXPECT_EQ(PageShown(w), QStringLiteral("display.html"));
    EXPECT_EQ(Logged(line), before);
}

} // namespace
