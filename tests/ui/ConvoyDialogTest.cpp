// The convoy dialog on the real main window, offscreen: opened by "New Convoy", typed into and confirmed with
// Enter, a wrong field named in a message while it stays open, and Escape leaving everything as it was.
#include "Builders.h"
#include "ModalAnswers.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "model/Status.h"
#include "movement/Convoy.h"
#include "ui/dialogs/WindowConvoy.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the convoy dialog through its menu item and real key events, then checks both the dialog
// and the global game arrays. Each test starts from a scenario built with nothing added, so the
// counts of convoys and units come from the dialog alone. The helpers go in order: Open gives the
// dialog, Type fills it, and a key sent to one of its fields confirms or cancels.
class ConvoyDialogUi : public Testing::WindowMainTest {
protected:
    ConvoyDialogUi() : WindowMainTest(QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0))) {}
    void SetUp() override
    {
        WindowMainTest::SetUp();
        window = &WindowMain::Get();
        Testing::ScenarioBuilder builder;
        ASSERT_TRUE(Game::InstallScenario(builder.Take()));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The game state is global and outlives the window, so a convoy built here, and the
        // unsaved flag it leaves, would otherwise carry over into the next test.
        Game::ConvoyArray.clear();
        Game::Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }

    static WindowConvoy* Open()
    {
        Testing::ChooseMenuItem(QStringLiteral("UnitsConvoy"));
        return WindowConvoy::Instance();
    }
    // Needs six texts in the order of the fields array: columns, rows, the two spacings, course,
    // speed. Each field is cleared first because key clicks add to the text already there.
    static void Type(WindowConvoy* dialog, const QStringList& texts)
    {
        QLineEdit* fields[] = {dialog->TextNumCols(),   dialog->TextNumRows(), dialog->TextSpaceCols(),
                               dialog->TextSpaceRows(), dialog->TextCourse(),  dialog->TextSpeed()};
        for (int i = 0; i < 6; ++i) {
            fields[i]->clear();
            QTest::keyClicks(fields[i], texts[i]);
        }
    }

    WindowMain* window = nullptr;
};

TEST_F(ConvoyDialogUi, BuildsOnEnterAndNamesWhatIsWrongWhileStayingOpen)
{
    WindowConvoy* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Convoy"));
    EXPECT_EQ(dialog->size(), QSize(300, 280));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->windowType(), Qt::Dialog) << "floats in front of the main window";
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar)) << "nor one a window manager adds";
    EXPECT_EQ(dialog->TextSpeed()->geometry(), QRect(230, 178, 50, 22));
    EXPECT_EQ(dialog->PushOk()->geometry(), QRect(200, 238, 80, 22));
    auto* label = dialog->findChild<QLabel*>(QStringLiteral("Labels2"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Space Between Columns (yards)"));
    EXPECT_TRUE(label->alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(dialog->TextNumCols()->text().isEmpty());

    Type(dialog, {"3", "2", "500", "500", "350", "-4"});
    dialog->grab().save(Testing::PictureFile(QStringLiteral("convoy_dialog.png")));
    QString message;
    // Set up before the key press, since the message appears while keyClick is still running and
    // its text is compared right after.
    Testing::AnswerMessageBox(QStringLiteral("OK"), &message);
    QTest::keyClick(dialog->TextSpeed(), Qt::Key_Return);
    EXPECT_EQ(message, QStringLiteral("The speed must be from 0 to 1,000,000 knots."));
    ASSERT_EQ(WindowConvoy::Instance(), dialog);
    EXPECT_TRUE(Game::ConvoyArray.empty());
    EXPECT_TRUE(Game::UnitArray.empty());

    // The comma is a thousands separator: "1,500" must arrive as 1500. Three columns of two rows
    // give the six units expected below.
    Type(dialog, {"3", "2", "1,500", "500", "350", "9"});
    QTest::keyClick(dialog->TextNumRows(), Qt::Key_Enter);
    // A deleteLater is carried out only when its event is delivered, so it is forced here before
    // Instance is asked for null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowConvoy::Instance(), nullptr);
    ASSERT_EQ(Game::ConvoyArray.size(), 1u);
    EXPECT_EQ(Game::ConvoyArray[0]->DistBetweenCols, 1500);
    ASSERT_EQ(Game::UnitArray.size(), 6u);
    EXPECT_FALSE(Game::Status::IsScenarioSaved);

    // Opened again it starts empty; Escape closes it and adds nothing.
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->TextCourse()->text().isEmpty());
    // These values are valid and would add 2 x 2 = 4 units, so a count still at 6 shows that
    // Escape dropped them.
    Type(dialog, {"2", "2", "500", "500", "0", "5"});
    QTest::keyClick(dialog->TextCourse(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowConvoy::Instance(), nullptr);
    EXPECT_EQ(Game::ConvoyArray.size(), 1u);
    EXPECT_EQ(Game::UnitArray.size(), 6u);
}

} // namespace
