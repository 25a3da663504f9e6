// The main window's questions (deleting a unit, the end of a range, a final waypoint; deleting a formation with
// two buttons): an empty title, the buttons, and the answer of the one pressed.
#include "TestHome.h"
#include "shell/App.h"
#include "ui/main/WindowMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Asks the question and presses the button with that text once the box is up; returns the answer and the box's
// title and button texts.
struct Asked {
    Shell::Answer answer;
    QString title;
    QStringList buttons;
};

Asked AskAndPress(WindowMain& window, const Shell::ThreeButtonQuestion& question, const QString& press)
{
    Asked asked{Shell::Answer::Cancel, QStringLiteral("(no box)"), {}};
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        asked.title = box->windowTitle();
        for (QAbstractButton* button : box->buttons()) {
            asked.buttons << button->text();
            if (button->text() == press)
                QTimer::singleShot(0, button, &QAbstractButton::click);
        }
    });
    asked.answer = window.Ask(question);
    return asked;
}

TEST(Question, HasNoTitleAndAnswersWithTheButtonPressed)
{
    Testing::TempHome home;
    App::CreateErrorLog();
    WindowMain& window = WindowMain::Get();
    ASSERT_FALSE(window.windowTitle().isEmpty());
    const Shell::ThreeButtonQuestion question{QStringLiteral("Delete unit?"), QStringLiteral("It can be shown as sunk."),
                                              QStringLiteral("Confirm"), QStringLiteral("Show as Sunk"),
                                              QStringLiteral("Cancel")};
    const std::pair<QString, Shell::Answer> presses[] = {{QStringLiteral("Confirm"), Shell::Answer::Action},
                                                         {QStringLiteral("Show as Sunk"), Shell::Answer::Alternate},
                                                         {QStringLiteral("Cancel"), Shell::Answer::Cancel}};
    for (const auto& [press, answer] : presses) {
        const Asked asked = AskAndPress(window, question, press);
        EXPECT_EQ(asked.title, QString()) << press.toStdString();
        EXPECT_EQ(asked.answer, answer) << press.toStdString();
        EXPECT_EQ(asked.buttons.size(), 3) << press.toStdString();
    }
    // A question without a middle button shows two.
    const Shell::ThreeButtonQuestion twoButtons{QStringLiteral("Do you want to delete formation TF 1?"), QString(),
                                                QStringLiteral("OK"), QString(), QStringLiteral("Cancel")};
    for (const auto& [press, answer] : {std::pair{QStringLiteral("OK"), Shell::Answer::Action},
                                        std::pair{QStringLiteral("Cancel"), Shell::Answer::Cancel}}) {
        const Asked asked = AskAndPress(window, twoButtons, press);
        EXPECT_EQ(asked.answer, answer) << press.toStdString();
        EXPECT_EQ(asked.buttons.size(), 2) << press.toStdString();
    }
    window.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    App::ResetControlOptions();
}

} // namespace
