// The control options window on the real main window: it shows the options in force when it opens, holds the
// user's edits until OK applies them and writes config.json, and Cancel or Escape leave everything as it was.
#include "OptionsWindowsFixture.h"
#include "TestMainCommon.h"
#include "shell/App.h"
#include "shell/Json.h"
#include "ui/dialogs/WindowControlOptions.h"
#include "view/DisplaySettings.h"
#include "JsonReading.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

class ControlOptionsWindowTest : public Testing::OptionsWindowTest {
protected:
    WindowControlOptions* Open()
    {
        Testing::ChooseMenuItem(QStringLiteral("CustomizeControls"));
        return WindowControlOptions::Instance();
    }
    static void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    Shell::Json::Value Saved() const { return Testing::Tree(home.Read(QStringLiteral("config.json")).trimmed()); }
};

TEST_F(ControlOptionsWindowTest, AFirstStartShowsTheDefaults)
{
    ASSERT_FALSE(QFile::exists(home.File("config.json")));
    WindowControlOptions* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Control Options"));
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";
    EXPECT_FALSE(w->CheckAutoSave()->isChecked());
    EXPECT_TRUE(w->CheckScroll()->isChecked());
    EXPECT_EQ(w->TextMapScroll()->text(), QStringLiteral("100"));
    EXPECT_EQ(w->TextMapScroll()->toolTip(),
              QStringLiteral("This is how far the map will scroll with each press of an arrow key."));
    EXPECT_EQ(w->LabelMapScroll()->text(), QStringLiteral("Arrow keys map scroll value (pixels):"));
    EXPECT_TRUE(w->PushOk()->isDefault());
    w->grab().save(Testing::PictureFile(QStringLiteral("control_options.png")));
}

// "250" and OK: the real arrow keys then move the map by 250 pixels a press, and config.json holds it.
TEST_F(ControlOptionsWindowTest, OkAppliesAndSavesAndTheArrowKeysFollow)
{
    WindowControlOptions* w = Open();
    Type(w->TextMapScroll(), QStringLiteral("250"));
    QTest::mouseClick(w->CheckAutoSave(), Qt::LeftButton);
    QTest::mouseClick(w->CheckScroll(), Qt::LeftButton);
    EXPECT_EQ(App::MapScrollValue, 100) << "nothing applies before OK";
    QTest::mouseClick(w->PushOk(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(WindowControlOptions::Instance(), nullptr);
    EXPECT_EQ(App::MapScrollValue, 250);
    EXPECT_TRUE(App::IsAutoSave);
    EXPECT_FALSE(App::IsScrollWheelActive);
    const Shell::Json::Value saved = Saved();
    EXPECT_EQ(saved["Map_Scroll_Value"], 250);
    EXPECT_EQ(saved["Auto_Save"], true);
    EXPECT_EQ(saved["Scroll_Wheel_Active"], false);

    const int x = Game::Display::OffsetX, y = Game::Display::OffsetY;
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(Game::Display::OffsetX, x + 250);
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(Game::Display::OffsetY, y - 250);
}

// OK writes config.json even with nothing changed; a value out of range is held to what the file reads back, and
// a text that is no whole number keeps the value in force.
TEST_F(ControlOptionsWindowTest, OkHoldsTheScrollValueToWhatReadsBack)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"100", 100}, {"0", 1}, {"-50", 1}, {"99999", 10000}, {"12.5", 100}, {"", 100}, {"lots", 100}};
    for (const auto& [typed, expected] : cases) {
        App::MapScrollValue = 100;
        QFile::remove(home.File("config.json"));
        WindowControlOptions* w = Open();
        Type(w->TextMapScroll(), QString::fromLatin1(typed));
        QTest::keyClick(w, Qt::Key_Return);
        Settle();
        EXPECT_EQ(App::MapScrollValue, expected) << typed;
        EXPECT_EQ(Saved()["Map_Scroll_Value"], expected) << typed;
        EXPECT_EQ(WindowControlOptions::Instance(), nullptr) << typed;
    }
}

// Cancel and Escape change nothing and write nothing; the next opening shows the values in force, not the text
// typed before.
TEST_F(ControlOptionsWindowTest, CancelAndEscapeChangeNothing)
{
    for (const bool escape : {false, true}) {
        WindowControlOptions* w = Open();
        Type(w->TextMapScroll(), QStringLiteral("777"));
        QTest::mouseClick(w->CheckAutoSave(), Qt::LeftButton);
        if (escape)
            QTest::keyClick(w, Qt::Key_Escape);
        else
            QTest::mouseClick(w->PushCancel(), Qt::LeftButton);
        Settle();
        EXPECT_EQ(WindowControlOptions::Instance(), nullptr) << escape;
        EXPECT_EQ(App::MapScrollValue, 100) << escape;
        EXPECT_FALSE(App::IsAutoSave) << escape;
        EXPECT_FALSE(QFile::exists(home.File("config.json"))) << escape;
        EXPECT_EQ(QApplication::activeWindow(), window) << escape;
    }
    EXPECT_EQ(Open()->TextMapScroll()->text(), QStringLiteral("100"));
}

// Asked for again while open, the same window keeps the user's edits, unapplied.
TEST_F(ControlOptionsWindowTest, AskedForAgainItKeepsTheEdits)
{
    WindowControlOptions* w = Open();
    Type(w->TextMapScroll(), QStringLiteral("42"));
    EXPECT_EQ(Open(), w);
    EXPECT_EQ(w->TextMapScroll()->text(), QStringLiteral("42"));
    EXPECT_EQ(App::MapScrollValue, 100);
}

// With the wheel switched off through the window, the wheel over the map zooms no more; on again, it does.
TEST_F(ControlOptionsWindowTest, TheWheelFollowsItsBoxAtOnce)
{
    const auto wheel = [this] {
        const QPoint at = canvas->rect().center();
        QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    };
    for (const bool active : {false, true}) {
        WindowControlOptions* w = Open();
        if (w->CheckScroll()->isChecked() != active)
            QTest::mouseClick(w->CheckScroll(), Qt::LeftButton);
        QTest::mouseClick(w->PushOk(), Qt::LeftButton);
        Settle();
        const int zoom = Game::Display::ZoomScale;
        wheel();
        EXPECT_EQ(Game::Display::ZoomScale != zoom, active) << active;
    }
}

} // namespace
