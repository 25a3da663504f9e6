// The press-acting check box: the press flips it once, wherever on it the press lands and wherever the release
// does; Space is the same edit as a press; a state set by code announces nothing.
#include "ui/editors/PressCheckBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh, unchecked box in a shown, active window, with a spy recording what the
// box announces.
class PressCheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests give points in the box's own coordinates: at 130 by 20, (100, 10) is still on
        // it, while (300, 80) is outside.
        box.setGeometry(20, 36, 130, 20);
        window.resize(200, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Declaration order matters: the window must exist before the box takes it as parent, and the
    // box before the spy connects to it. Destruction runs in reverse, so the box leaves its parent
    // before the window would delete it.
    QWidget window;
    PressCheckBox box{QStringLiteral("Track Number"), &window};
    QSignalSpy pressed{&box, &PressCheckBox::Pressed};
};

TEST_F(PressCheckBoxTest, ThePressFlipsOnceAndTheReleaseNothing)
{
    const struct {
        const char* what;
        QPoint press;
        QPoint release;
    } cases[] = {
        {"on the square", QPoint(6, 10), QPoint(6, 10)},
        {"on the caption", QPoint(100, 10), QPoint(100, 10)},
        {"released outside", QPoint(6, 10), QPoint(300, 80)},
    };
    // The cases share one box, so its state carries over: unchecked, checked, unchecked, checked.
    // Hence each compares with its own starting state.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool before = box.isChecked();
        pressed.clear();

        QTest::mousePress(&box, Qt::LeftButton, {}, c.press);
        EXPECT_EQ(box.isChecked(), !before) << "changed while the button is down";
        // Asserted rather than expected, because the next line indexes the first recorded signal.
        ASSERT_EQ(pressed.count(), 1);
        EXPECT_EQ(pressed[0][0].toBool(), !before);

        QTest::mouseRelease(&box, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(box.isChecked(), !before);
        EXPECT_EQ(pressed.count(), 1);
    }
}

TEST_F(PressCheckBoxTest, TwoClicksLeaveItAsItWasWithTwoEdits)
{
    QTest::mouseClick(&box, Qt::LeftButton);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_FALSE(box.isChecked());
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_TRUE(pressed[0][0].toBool());
    EXPECT_FALSE(pressed[1][0].toBool());
}

TEST_F(PressCheckBoxTest, SpaceIsThePressesEdit)
{
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_TRUE(box.isChecked());
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_TRUE(pressed[0][0].toBool());
    QTest::keyPress(&box, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&box, &repeat); // the key held down: its repeats are no presses
    QTest::keyRelease(&box, Qt::Key_Space);
    // The click checked the box and the held key unchecked it; a repeat counted as a press would
    // leave it checked with three signals.
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(pressed.count(), 2);
}

TEST_F(PressCheckBoxTest, OtherButtonsAndCodeAnnounceNothing)
{
    QTest::mouseClick(&box, Qt::RightButton);
    box.setChecked(true);
    // Undoes the line above, so the left click below starts from unchecked.
    box.toggle();
    EXPECT_EQ(pressed.count(), 0);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(pressed.count(), 1);
}

} // namespace
