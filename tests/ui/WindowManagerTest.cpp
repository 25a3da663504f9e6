// The windows under a real window manager, which an offscreen run cannot show: every frame, title bar included,
// on the available screen, after a first start and after bounds stored larger than the screen; the hints that ask
// for no title-bar boxes, read back from the X server as the window manager reads them; and a window minimised or
// closed through the window manager leaving the program usable. scripts/wm-tests runs these under Xvfb and openbox
// at two screen sizes; on any other platform they skip themselves.
#include "JsonReading.h"
#include "ModalAnswers.h"
#include "TestHome.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "model/Game.h"
#include "model/Status.h"
#include "shell/Changes.h"
#include "shell/WindowSettings.h"
#include "ui/dialogs/WindowControlOptions.h"
#include "ui/dialogs/WindowConvoy.h"
#include "ui/dialogs/WindowCustomizeColor.h"
#include "ui/dialogs/WindowCustomizeDisplay.h"
#include "ui/dialogs/WindowExportOrders.h"
#include "ui/dialogs/WindowFormation.h"
#include "ui/dialogs/WindowHelp.h"
#include "ui/dialogs/WindowNewScenario.h"
#include "ui/dialogs/WindowTurnReplay.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/editors/WindowUnit.h"
#include "ui/main/ContainerMove.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What one of the X tools a person uses says, or nothing when it fails.
QString Ask(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " " << arguments.join(' ').toStdString() << " failed";
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString Id(const QWidget* window)
{
    return QString::number(window->winId());
}

// The values of a window's property, as xprop lists them after "=".
QStringList Property(const QWidget* window, const char* name)
{
    const QString line = Ask(QStringLiteral("xprop"), {QStringLiteral("-id"), Id(window), QString::fromLatin1(name)});
    if (!line.contains(u'='))
        return {};
    QStringList values = line.section(u'=', 1).split(u',');
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

// The frame the window manager drew: the window's place on the screen and the frame extents it announced.
QRect FrameOf(const QWidget* window)
{
    const QString info = Ask(QStringLiteral("xwininfo"), {QStringLiteral("-id"), Id(window)});
    const auto number = [&](const char* label) {
        const QRegularExpression pattern(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    const QRect client(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                       number("Height"));
    const QStringList extents = Property(window, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
    if (extents.size() != 4)
        return {};
    return client.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
}

// The Motif functions a window manager may offer the window: all unless its hints name some.
constexpr quint32 Minimise = 0x8, Maximise = 0x10, Close = 0x20;
quint32 FunctionsOffered(const QWidget* window)
{
    const QStringList hints = Property(window, "_MOTIF_WM_HINTS"); // flags, functions, decorations, ...
    if (hints.size() < 3 || !(hints[0].toUInt(nullptr, 0) & 1) || (hints[1].toUInt(nullptr, 0) & 1))
        return Minimise | Maximise | Close;
    return hints[1].toUInt(nullptr, 0) & (Minimise | Maximise | Close);
}

// The window's window the window manager keeps it above, or 0.
WId TransientFor(const QWidget* window)
{
    const QString line = Ask(QStringLiteral("xprop"), {QStringLiteral("-id"), Id(window), QStringLiteral("WM_TRANSIENT_FOR")});
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("# (0x[0-9a-f]+)")).match(line);
    return id.hasMatch() ? WId(id.captured(1).toULongLong(nullptr, 16)) : 0;
}

// The windows from bottom to top, as the window manager stacks them.
QStringList Stacking()
{
    const QString line =
        Ask(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    QStringList ids;
    for (const QString& id : line.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
        ids << QString::number(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

// Clicks the main window's title bar where the window's frame leaves it free, as a user clicks beside a dialog:
// the window manager raises a window clicked there, and the program sees no click on its map.
void ClickBeside(const QWidget* main, const QRect& frame)
{
    const int title = (main->frameGeometry().top() + main->mapToGlobal(QPoint()).y()) / 2;
    QPoint at(main->frameGeometry().left() + 200, title);
    if (frame.contains(at))
        at.setX(main->frameGeometry().right() - 200);
    ASSERT_FALSE(frame.contains(at));
    Ask(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
    QTest::qWait(300);
}

QRect Screen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Waits until the window manager has framed the window and the frame holds still: the program places a window
// again once it is framed, and the window manager answers that move.
QRect SettledFrame(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    QRect frame;
    for (int tries = 0; tries < 30; ++tries) {
        QTest::qWait(100);
        const QRect now = FrameOf(window);
        if (now.isValid() && now == frame)
            return frame;
        frame = now;
    }
    return {};
}

::testing::AssertionResult OnTheScreen(const QRect& frame)
{
    if (frame.isValid() && Screen().contains(frame))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "frame " << frame.x() << ", " << frame.y() << ", " << frame.width()
                                         << " x " << frame.height() << " is not within the screen's "
                                         << Screen().width() << " x " << Screen().height();
}

QRect KeptBounds(const Testing::TempHome& home)
{
    const Shell::Json::Value kept = Testing::Tree(home.Read("config.json")).at("Window Settings");
    return QRectF(kept.at("Left").get<double>(), kept.at("Top").get<double>(), kept.at("Width").get<double>(),
                  kept.at("Height").get<double>())
        .toRect();
}

constexpr const char* LargerThanTheScreen = R"({"Left":-40,"Top":-30,"Width":4000,"Height":3000,"IsMaximized":false})";

class WindowManagerTest : public Testing::WindowMainTest {
protected:
    WindowManagerTest() : WindowMainTest(QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0))) {}
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X server with a window manager: scripts/wm-tests";
        CopySampleGame();
        WindowMainTest::SetUp();
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        Game::Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }

    QString Game() const { return home.File("Scenarios/Sample Game"); }
    // The main window opened as a start opens it, from the "Window Settings" given or none, once it is framed.
    WindowMain* Start(const char* settings = nullptr)
    {
        if (settings)
            home.Write("config.json", QByteArray(R"({"Window Settings":)") + settings + "}");
        else
            QFile::remove(home.File("config.json"));
        App::EventOpen();
        WindowMain* main = &WindowMain::Get();
        EXPECT_TRUE(OnTheScreen(SettledFrame(main)));
        return main;
    }
    // File > Load Scenario of a file of the sample game, the scenario loaded before quit first.
    void Load(const QString& file)
    {
        Game::Status::IsScenarioSaved = true;
        if (Game::Status::IsScenarioLoaded) {
            Testing::ChooseMenuItem(QStringLiteral("FileQuitScenario"));
            ASSERT_TRUE(Testing::RunUntil([] { return !Game::Status::IsScenarioLoaded; }));
        }
        Testing::AnswerFileDialog(QDir(Game()).filePath(file));
        Testing::ChooseMenuItem(QStringLiteral("FileLoadScenario"));
        ASSERT_TRUE(Testing::RunUntil([] { return Game::Status::IsScenarioLoaded; }));
        QApplication::processEvents();
    }
    // Selects the first unit that moves, as a click on it does.
    static void SelectAShip()
    {
        for (const Game::UnitPtr& unit : Game::UnitArray)
            if (std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(unit)) {
                Game::Status::SelectedUnit = unit;
                break;
            }
        emit Shell::Changes::Get().SelectionChanged();
        QApplication::processEvents();
    }
    static void Settle()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

// The main window's frame, title bar included, on the screen at its first start, from bounds stored larger than
// the screen, and from bounds an earlier start on a small screen stored with the top cut off; the frame is what
// closing keeps, and the next start opens it there again.
TEST_F(WindowManagerTest, TheMainWindowsFrameLiesOnTheScreenAndIsKept)
{
    struct Stored {
        const char* name;
        const char* settings;
    };
    const Stored starts[] = {
        {"a first start", nullptr},
        {"stored larger than the screen", LargerThanTheScreen},
        {"stored with its top cut off", R"({"Left":20,"Top":0,"Width":1125,"Height":768,"IsMaximized":false})"},
    };
    for (const Stored& start : starts) {
        SCOPED_TRACE(start.name);
        Testing::CloseWindows();
        WindowMain* main = Start(start.settings);
        const QRect frame = FrameOf(main);
        EXPECT_TRUE(OnTheScreen(frame));
        EXPECT_LT(frame.top(), main->mapToGlobal(QPoint()).y()) << "a title bar";
        EXPECT_EQ(main->frameGeometry(), frame) << "the program knows the frame it was given";
        if (!start.settings && Screen().height() >= 870) {
            EXPECT_EQ(frame, QRect(20, 20, 1125, 850)) << "where a first start puts it when it fits";
        }

        Testing::CloseWindows();
        EXPECT_EQ(KeptBounds(home), frame) << "closing keeps the frame";
        App::EventOpen();
        main = &WindowMain::Get();
        ASSERT_TRUE(SettledFrame(main).isValid());
        EXPECT_EQ(FrameOf(main), frame) << "the next start opens it where it was";
    }
}

// A start maximised, as the last run ended, restored through the window manager: the frame it comes back to is
// the stored one, kept on the screen, title bar and all.
TEST_F(WindowManagerTest, AMaximisedStartRestoresOntoTheScreen)
{
    home.Write("config.json",
               R"({"Window Settings":{"Left":20,"Top":0,"Width":1125,"Height":850,"IsMaximized":true}})");
    App::EventOpen();
    WindowMain* main = &WindowMain::Get();
    // Maximised by the window manager, not only asked to be, and the program told so: Qt tells a change of state
    // only against the last one it was told, so a restore that comes before it saw the maximising goes unseen.
    ASSERT_TRUE(Testing::RunUntil(
        [&] { return Property(main, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")); },
        5000));
    QTest::qWait(500);
    Ask(QStringLiteral("wmctrl"),
        {QStringLiteral("-i"), QStringLiteral("-r"), Id(main), QStringLiteral("-b"),
         QStringLiteral("remove,maximized_vert,maximized_horz")});
    ASSERT_TRUE(Testing::RunUntil([&] { return !main->isMaximized(); }, 5000));
    const QRect frame = SettledFrame(main);
    EXPECT_TRUE(OnTheScreen(frame));
    EXPECT_EQ(frame, QRect(20, 0, 1125, std::min(850, Screen().height())));
    Testing::CloseWindows();
    EXPECT_EQ(KeptBounds(home), frame);
}

// The help window's frame, from the run's default of 10, 10, 600 x 800, on the screen, and there again when it
// opens the next time.
TEST_F(WindowManagerTest, TheHelpWindowsFrameLiesOnTheScreen)
{
    Start();
    Testing::ChooseMenuItem(QStringLiteral("HelpShowHelp"));
    WindowHelp* help = WindowHelp::Instance();
    ASSERT_NE(help, nullptr);
    const QRect frame = SettledFrame(help);
    EXPECT_TRUE(OnTheScreen(frame));
    EXPECT_LT(frame.top(), help->mapToGlobal(QPoint()).y()) << "a title bar";
    if (Screen().height() >= 810) {
        EXPECT_EQ(frame, QRect(10, 10, 600, 800));
    }
    help->close();
    Settle();
    Testing::ChooseMenuItem(QStringLiteral("HelpShowHelp"));
    ASSERT_NE(WindowHelp::Instance(), nullptr);
    EXPECT_EQ(SettledFrame(WindowHelp::Instance()), frame);
}

// Every window that is to have no minimise, maximise or close box says so in the hints the window manager reads:
// a tool bar and a dialog above the main window, whose Motif functions leave out minimising, maximising and
// closing; the turn replay keeps its close. The window manager offers neither minimising nor maximising it (a
// close it may keep). And each lies on the screen, after a first start and after one from bounds stored larger
// than the screen.
TEST_F(WindowManagerTest, TheWindowsWithoutBoxesAskForNone)
{
    WindowMain* main = nullptr;
    struct Window {
        const char* name;
        // What it needs before it opens: a scenario, a selected ship, a turn played, a player's file.
        std::function<void()> before;
        const char* item;
        std::function<QWidget*()> open;
        bool floating;
        quint32 functions;
    };
    const auto none = [] {};
    const auto referee = [this] { Load(QStringLiteral("Referee.json")); };
    const auto played = [&main] {
        Game::Status::IsScenarioSaved = true; // a first move of an unsaved scenario offers a setup file
        QTest::mouseClick(main->ContainerMove1()->PushDoMove(), Qt::LeftButton);
        ASSERT_TRUE(Testing::RunUntil([] { return Game::Status::Phase == Game::Status::PostMovementPhase; }));
    };
    const Window windows[] = {
        {"new scenario", none, "FileNewScenario", [] { return WindowNewScenario::Instance(); }, true, 0},
        {"display options", referee, "CustomizeDisplay", [] { return WindowCustomizeDisplay::Instance(); }, true, 0},
        {"control options", none, "CustomizeControls", [] { return WindowControlOptions::Instance(); }, true, 0},
        {"colour options", none, "CustomizeColors", [] { return WindowCustomizeColor::Instance(); }, true, 0},
        {"unit editor", SelectAShip, "UnitsModifyExistingUnit", [] { return WindowUnit::Instance(); }, true, 0},
        {"waypoints", SelectAShip, "UnitsWaypoints", [] { return WindowWaypoints::Instance(); }, true, 0},
        {"formation", SelectAShip, "UnitsFormationEditor", [] { return WindowFormation::Instance(); }, true, 0},
        {"convoy", none, "UnitsConvoy", [] { return WindowConvoy::Instance(); }, true, 0},
        {"turn replay", played, "TurnReplayShowReplay", [] { return WindowTurnReplay::Instance(); }, true, Close},
        {"export orders", [this] { Load(QStringLiteral("Blue.KvScn")); }, "FileExportMoveOrders",
         [] { return WindowExportOrders::Instance(); }, true, 0},
    };
    for (const char* stored : {static_cast<const char*>(nullptr), LargerThanTheScreen}) {
        SCOPED_TRACE(stored ? "bounds stored larger than the screen" : "a first start");
        main = Start(stored);
        for (const Window& window : windows) {
            SCOPED_TRACE(window.name);
            window.before();
            Testing::ChooseMenuItem(QString::fromLatin1(window.item));
            QWidget* shown = window.open();
            ASSERT_NE(shown, nullptr);
            const QRect frame = SettledFrame(shown);
            EXPECT_TRUE(OnTheScreen(frame));

            const QStringList type = Property(shown, "_NET_WM_WINDOW_TYPE");
            ASSERT_GE(type.size(), 2);
            EXPECT_EQ(type[0], QStringLiteral("_NET_WM_WINDOW_TYPE_TOOLBAR"));
            EXPECT_EQ(type[1], window.floating ? QStringLiteral("_NET_WM_WINDOW_TYPE_DIALOG")
                                               : QStringLiteral("_NET_WM_WINDOW_TYPE_NORMAL"));
            EXPECT_EQ(TransientFor(shown), window.floating ? main->winId() : WId(0));
            EXPECT_EQ(FunctionsOffered(shown), window.functions);
            const QStringList allowed = Property(shown, "_NET_WM_ALLOWED_ACTIONS");
            ASSERT_TRUE(allowed.contains(QStringLiteral("_NET_WM_ACTION_MOVE"))) << "the window manager says";
            for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                       "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_FULLSCREEN"})
                EXPECT_FALSE(allowed.contains(QLatin1String(action))) << action;

            ClickBeside(main, frame);
            const QStringList stacking = Stacking();
            ASSERT_TRUE(stacking.contains(Id(main)) && stacking.contains(Id(shown)));
            EXPECT_GT(stacking.indexOf(Id(shown)), stacking.indexOf(Id(main))) << "above the main window";
            EXPECT_TRUE(shown->isVisible());
            if (!stored)
                QGuiApplication::primaryScreen()->grabWindow(0).save(
                    Testing::PictureFile(QStringLiteral("%1_above_main.png").arg(QString::fromLatin1(window.item))));
            shown->close();
            Settle();
        }
        Game::Status::IsScenarioSaved = true;
        Testing::CloseWindows();
    }
}

// Asked to minimise one of the editors without a minimise box, as a key of the window manager or a tool asks it,
// the window manager minimises neither it nor the main window under it: the program stays on the screen. One that
// minimises the editor all the same brings it back with the main window, and the program goes on.
TEST_F(WindowManagerTest, AnEditorAskedToMinimiseNeverHidesTheProgram)
{
    WindowMain* main = Start();
    Load(QStringLiteral("Referee.json"));
    struct Editor {
        const char* item;
        std::function<QWidget*()> open;
    };
    const Editor editors[] = {
        {"UnitsModifyExistingUnit", [] { return WindowUnit::Instance(); }},
        {"UnitsWaypoints", [] { return WindowWaypoints::Instance(); }},
        {"UnitsFormationEditor", [] { return WindowFormation::Instance(); }},
        {"UnitsConvoy", [] { return WindowConvoy::Instance(); }},
    };
    for (const Editor& editor : editors) {
        SCOPED_TRACE(editor.item);
        SelectAShip();
        Testing::ChooseMenuItem(QString::fromLatin1(editor.item));
        QWidget* shown = editor.open();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(SettledFrame(shown).isValid());

        Ask(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), Id(shown)});
        const bool hidden = Testing::RunUntil([&] { return main->isMinimized() || shown->isMinimized(); }, 2000);
        EXPECT_FALSE(hidden) << "minimised through the window manager";
        if (hidden) {
            Ask(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-a"), Id(main)});
            EXPECT_TRUE(Testing::RunUntil([&] { return !main->isMinimized() && !shown->isMinimized(); }, 5000));
        }
        EXPECT_EQ(editor.open(), shown);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(OnTheScreen(SettledFrame(shown)));
        shown->close();
        Settle();
    }
    EXPECT_FALSE(Game::Status::IsUnitWindowOpen) << "the main window takes input again";
}

// A close through the window manager, as its close box or Alt+F4 asks for, runs the window's own close: the unit
// editor's gives the unit and the main window back, the waypoint editor's is its OK.
TEST_F(WindowManagerTest, AWindowClosedThroughTheWindowManagerRunsItsOwnClose)
{
    Start();
    Load(QStringLiteral("Referee.json"));
    struct Editor {
        const char* item;
        std::function<QWidget*()> open;
    };
    const Editor editors[] = {
        {"UnitsModifyExistingUnit", [] { return WindowUnit::Instance(); }},
        {"UnitsWaypoints", [] { return WindowWaypoints::Instance(); }},
    };
    for (const Editor& editor : editors) {
        SCOPED_TRACE(editor.item);
        SelectAShip();
        Testing::ChooseMenuItem(QString::fromLatin1(editor.item));
        QWidget* shown = editor.open();
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(SettledFrame(shown).isValid());
        Ask(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), Id(shown)});
        EXPECT_TRUE(Testing::RunUntil([&] { return editor.open() == nullptr; }, 5000));
        Settle();
        EXPECT_FALSE(Game::Status::IsUnitWindowOpen || Game::Status::IsWaypointWindowOpen);
        EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
    }
}

} // namespace
