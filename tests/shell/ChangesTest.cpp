// The change signals across threads, and the window link that answers only the user-interface thread.
#include "FakeWindowMain.h"
#include "SignalRecorder.h"
#include "TestHome.h"
#include "model/Unit.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/WindowMainLink.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(Changes, SignalsFromAWorkerReachTheUserInterfaceThreadQueuedInOrder)
{
    Testing::TempHome home;
    App::CreateErrorLog();
    // The recorder must exist before the worker starts, as a signal sent with nobody connected is
    // lost.
    Testing::SignalRecorder recorder;
    const auto ship = std::make_shared<Game::Unit::CSurfaceUnit>();
    const auto plane = std::make_shared<Game::Unit::CAirUnit>();

    std::thread worker([&] {
        Shell::Changes& changes = Shell::Changes::Get();
        emit changes.UnitChanged(ship);
        emit changes.GameChanged();
        emit changes.UnitDeleted(plane);
        // A null unit is a valid argument and must arrive as null, not be dropped from the queue.
        emit changes.UnitChanged(nullptr);
        App::SaveErrorLog(); // the log's rewrite, from whatever thread
    });
    worker.join();
    // The join shows that the worker has sent everything, yet the list is empty: the calls wait in
    // this thread's event queue.
    EXPECT_TRUE(recorder.changes.empty()) << "nothing runs on the worker";

    // The queued calls run here, on the user-interface thread, in the order in which the worker
    // sent them. The log's rewrite adds LogChanged at the end.
    QCoreApplication::processEvents();

    ASSERT_EQ(recorder.Names(),
              (QStringList{"UnitChanged", "GameChanged", "UnitDeleted", "UnitChanged", "LogChanged"}));
    for (const auto& change : recorder.changes)
        EXPECT_TRUE(change.onUiThread) << change.signal.toStdString();
    // The queue carries shared pointers, so the recorder gets the same objects the worker named.
    EXPECT_EQ(recorder.changes[0].unit, ship);
    EXPECT_EQ(recorder.changes[2].unit, plane);
    EXPECT_EQ(recorder.changes[3].unit, nullptr);
}

TEST(WindowLink, AnswersTheUserInterfaceThreadOnly)
{
    Testing::TempHome home;
    App::CreateErrorLog();
    Testing::FakeWindowMain window;
    // The fake's settings differ from the answers given without a window, such as 320 by 200
    // against 1000 by 800, so a result shows which of the two replied.
    window.canvasSize = QSize(320, 200);
    window.timerMode = Shell::TimerMode::Repeating;
    window.chosenFile = QStringLiteral("orders.json");
    const Shell::ThreeButtonQuestion question{"Stop?", "", "Continue Movement", "Delete Unit", "Stop Unit"};

    // From a worker: the fake is never reached, every call is logged and answered as by no window at all.
    struct Answers {
        Shell::Answer answer;
        QString open, save;
        QSize canvas;
        Shell::TimerMode mode;
    };
    // The prepared answer is set anew at each run, so both runs start with the same one. Braces
    // evaluate the calls from left to right.
    auto askAll = [&] {
        window.answers = {Shell::Answer::Action};
        Answers a{Shell::WindowMain().Ask(question), Shell::WindowMain().ChooseOpenFile("Open", ""),
                  Shell::WindowMain().ChooseSaveFile("Save", "Setup", ""), Shell::WindowMain().CanvasSize(),
                  Shell::WindowMain().MoveTimerMode()};
        Shell::WindowMain().SetMoveTimerMode(Shell::TimerMode::Single);
        Shell::WindowMain().ShowMessage("Could not load movement orders file.");
        return a;
    };
    Answers off{};
    const int before = Testing::LogSize();
    std::thread worker([&] { off = askAll(); });
    // The worker writes off and the fake's answers, so neither may be read before this join.
    worker.join();

    EXPECT_EQ(off.answer, Shell::Answer::Cancel);
    EXPECT_TRUE(off.open.isEmpty());
    EXPECT_TRUE(off.save.isEmpty());
    EXPECT_EQ(off.canvas, QSize(1000, 800));
    EXPECT_EQ(off.mode, Shell::TimerMode::Off);
    EXPECT_TRUE(window.questions.empty());
    EXPECT_TRUE(window.timerModes.empty());
    EXPECT_TRUE(window.messages.isEmpty());
    // One line for each of the seven calls: the five that return something, the timer setting and
    // the message.
    EXPECT_EQ(Testing::LogMessagesSince(before), QStringList(7, QStringLiteral("Exception at Shell.WindowMain")));

    // The same calls on the user-interface thread reach the window.
    const Answers on = askAll();
    EXPECT_EQ(on.answer, Shell::Answer::Action);
    EXPECT_EQ(on.open, QStringLiteral("orders.json"));
    EXPECT_EQ(on.canvas, QSize(320, 200));
    EXPECT_EQ(on.mode, Shell::TimerMode::Repeating);
    EXPECT_EQ(window.timerModes, std::vector{Shell::TimerMode::Single});
    EXPECT_EQ(window.messages.size(), 1);
    // The second run added no line, so calls from the right thread are not logged.
    EXPECT_EQ(Testing::LogSize(), before + 7);
}

} // namespace
