// The program as a user drives it: the real main window offscreen loads the sample game through the File menu
// and the file dialog, a move of the turn runs on the window's move timer, and Save Scenario writes the referee
// file, the two side files and the player settings into a new folder, which read back as the moved scenario. A
// colour chosen in the colour editor outlives a restart.
#include "ImageProbe.h"
#include "ModalAnswers.h"
#include "TestHome.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "files/SideFileScramble.h"
#include "model/Game.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/Json.h"
#include "shell/SaveFile.h"
#include "shell/WorkerThread.h"
#include "ui/main/BusyIndicator.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/ContainerTimeSelector.h"
#include "ui/main/MainMenuBar.h"
#include "ui/dialogs/WindowCustomizeColor.h"
#include "ui/main/WindowMain.h"
#include "view/Colors.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"
#include "JsonReading.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
using Testing::AnswerFileDialog;
using Testing::CopyFolder;
using Testing::RunUntil;

class EndToEndTest : public Testing::SampleGameTest {
protected:
    // File > Load Scenario with the sample game's referee file, run to its end.
    void LoadSampleGame()
    {
        window->EnableMenuItems();
        ASSERT_TRUE(Item(MainMenuBar::FileLoadScenario)->isEnabled());
        AnswerFileDialog(home.File("Scenarios/Sample Game/Referee.json"));
        Item(MainMenuBar::FileLoadScenario)->trigger();
        ASSERT_TRUE(RunUntil([&] { return !window->FileThread().IsBusy(); }));
        ASSERT_TRUE(Game::Status::IsScenarioLoaded);
        QApplication::processEvents();
    }
    QImage Shown() const
    {
        return window->Canvas()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_F(EndToEndTest, LoadTheSampleGameMoveAndSave)
{
    // Load through File > Load Scenario and the file dialog.
    window->EnableMenuItems();
    ASSERT_TRUE(Item(MainMenuBar::FileLoadScenario)->isEnabled());
    QString title;
    bool indicatorShown = false;
    QObject::connect(&window->FileThread(), &Shell::WorkerThread::BusyChanged, window,
                     [&](bool busy) { indicatorShown |= busy && window->ProgressWheel()->isVisible(); });
    AnswerFileDialog(home.File("Scenarios/Sample Game/Referee.json"), &title);
    Item(MainMenuBar::FileLoadScenario)->trigger();
    EXPECT_EQ(title, QStringLiteral("Load Scenario"));
    ASSERT_TRUE(RunUntil([&] { return !window->FileThread().IsBusy(); }));
    EXPECT_TRUE(indicatorShown);
    EXPECT_FALSE(window->ProgressWheel()->isVisible());
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    const QString name = Game::Status::ScenarioName;
    EXPECT_EQ(Testing::LogMessages().last(), QStringLiteral("Scenario %1 successfully loaded.").arg(name));
    EXPECT_TRUE(window->windowTitle().contains(name));
    window->grab().save(Testing::PictureFile(QStringLiteral("sample_game_loaded.png")));

    // The turn's move, instant, through the movement panel's Do button and the window's own timer.
    std::vector<QPointF> before;
    for (const Game::UnitPtr& unit : Game::UnitArray)
        before.push_back(unit->Location);
    QPushButton* doMove = window->ContainerMove1()->PushDoMove();
    ASSERT_TRUE(doMove->isEnabled());
    QTest::mouseClick(doMove, Qt::LeftButton);
    ASSERT_TRUE(RunUntil([] { return Game::Status::Phase == Game::Status::PostMovementPhase; }));
    EXPECT_EQ(Game::Status::CurrentPositionTime.Seconds() - Game::Status::CurrentTurnTime.Seconds(),
              Game::Status::CurrentTurnInterval.TotalSeconds());
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        moved += Game::UnitArray.at(i)->Location != before[i];
    ASSERT_GT(moved, 0) << "the sample game has units under way";

    // Save through File > Save Scenario into a new folder.
    QDir().mkpath(home.File("Saved"));
    window->EnableMenuItems();
    ASSERT_TRUE(Item(MainMenuBar::FileSaveScenario)->isEnabled());
    AnswerFileDialog(home.File("Saved/Referee.json"), &title);
    Item(MainMenuBar::FileSaveScenario)->trigger();
    EXPECT_EQ(title, QStringLiteral("Save Scenario (Referee / Single Player)"));
    ASSERT_TRUE(RunUntil([&] { return !window->FileThread().IsBusy(); }));
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
    EXPECT_EQ(Testing::LogMessages().last(), QStringLiteral("Scenario %1 has been saved.").arg(name));

    // The saved files: the referee document at the moved clock and positions, and its two side files.
    const QString saved = home.File("Saved");
    const auto document = [&](const char* file) {
        QByteArray bytes = Shell::ReadWholeFile(QDir(saved).filePath(QString::fromLatin1(file)));
        bytes.truncate(bytes.indexOf('\n'));
        if (Game::File::IsSideFileName(QString::fromLatin1(file)))
            bytes = Game::File::Unscramble(bytes);
        return Testing::Tree(bytes);
    };
    const Shell::Json::Value referee = document("Referee.json");
    EXPECT_EQ(referee.at("File"), "Referee");
    EXPECT_EQ(referee.at("Scenario").at("ScenarioName"), name.toStdString());
    EXPECT_EQ(referee.at("Scenario").at("Phase"), Game::Status::PostMovementPhase);
    EXPECT_EQ(referee.at("Time").at("CurrentPositionTime"), Game::Status::CurrentPositionTime.ToSql().toStdString());
    EXPECT_EQ(referee.at("Units").size(), Game::UnitArray.size());
    EXPECT_EQ(document("Blue.KvScn").at("File"), "Blue");
    EXPECT_EQ(document("Red.KvScn").at("File"), "Red");
    EXPECT_TRUE(QFileInfo::exists(QDir(saved).filePath(QStringLiteral("player_settings.json"))));
    EXPECT_TRUE(QFileInfo::exists(home.File("Scenarios/Sample Game/Referee.json")));

    // Loading what was saved gives the moved positions back.
    std::vector<QPointF> after;
    for (const Game::UnitPtr& unit : Game::UnitArray)
        after.push_back(unit->Location);
    AnswerFileDialog(QDir(saved).filePath(QStringLiteral("Referee.json")), &title);
    Item(MainMenuBar::FileQuitScenario)->trigger();
    ASSERT_FALSE(Game::Status::IsScenarioLoaded) << "saved, so quitting asks nothing";
    window->EnableMenuItems();
    Item(MainMenuBar::FileLoadScenario)->trigger();
    ASSERT_TRUE(RunUntil([&] { return !window->FileThread().IsBusy(); }));
    ASSERT_TRUE(Game::Status::IsScenarioLoaded);
    ASSERT_EQ(Game::UnitArray.size(), after.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(Game::UnitArray[i]->Location.x(), after[i].x(), 1e-3);
        EXPECT_NEAR(Game::UnitArray[i]->Location.y(), after[i].y(), 1e-3);
    }
}

// A colour chosen in Customize > Color Options and confirmed with OK is in config.json after the program closes,
// and the map of the next start shows it.
TEST_F(EndToEndTest, AColourChosenInTheEditorIsKeptAcrossARestart)
{
    LoadSampleGame();
    const QColor land = Game::Display::Colors::MapLandColor.ToQColor();
    QPoint onLand(-1, -1);
    const QImage before = Shown();
    for (int y = 0; y < before.height() && onLand.x() < 0; y += 4)
        for (int x = 0; x < before.width() && onLand.x() < 0; x += 4)
            if (before.pixelColor(x, y) == land)
                onLand = QPoint(x, y);
    ASSERT_GE(onLand.x(), 0) << "the sample game shows some land";

    window->EnableMenuItems();
    Item(QStringLiteral("CustomizeColors"))->trigger();
    WindowCustomizeColor* editor = WindowCustomizeColor::Instance();
    ASSERT_NE(editor, nullptr);
    QTableWidget* list = editor->ListboxColors();
    const QList<QTableWidgetItem*> rows = list->findItems(QStringLiteral("Land Cover"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    QTableWidgetItem* swatch = list->item(rows.front()->row(), 1);
    list->scrollToItem(swatch);
    const QPoint at = list->visualItemRect(swatch).center();
    const QColor chosen(0xFF, 0x00, 0xFF);
    Testing::AnswerColorDialog(chosen);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_EQ(Shown().pixelColor(onLand), chosen) << "the map shows it at once";
    QTest::mouseClick(editor->PushOk(), Qt::LeftButton);

    Testing::CloseWindows();
    ASSERT_EQ(WindowMain::Instance(), nullptr) << "the program closed";
    const Shell::Json::Value config = Testing::Tree(home.Read(QStringLiteral("config.json")).trimmed());
    EXPECT_EQ(config.at("Colors").at("MapLandColor"), "&h00FF00FF");

    // The next start.
    App::StartUp();
    App::EventOpen();
    window = &WindowMain::Get();
    LoadSampleGame();
    EXPECT_EQ(Shown().pixelColor(onLand), chosen);
}

// The sample game with 480-minute leaders, zoomed step by step to the largest scale around a ship under way, as
// a user types the interval, clicks near the units and presses "+" (one step of zoom a press): every frame
// paints, and the leaders run off the canvas at the largest scale (a leader once ran through memory outside the
// picture).
TEST_F(EndToEndTest, TheSampleGameAtTheLargestZoomWithLongLeadersPaintsEveryFrame)
{
    LoadSampleGame();

    QLineEdit* minutes = window->ContainerTimeSelector1()->TextMinutes();
    ASSERT_TRUE(minutes->isEnabled());
    minutes->selectAll();
    QTest::keyClicks(minutes, QStringLiteral("480"));
    ASSERT_EQ(Game::Status::CurrentTurnInterval.Minutes, 480);
    Game::Display::ShowSpeedLeaders = true;

    Game::UnitPtr ship;
    for (const Game::UnitPtr& unit : Game::UnitArray)
        if (const auto* movable = dynamic_cast<const Game::Unit::CMovableUnit*>(unit.get());
            movable && movable->Speed > 10 && !ship)
            ship = unit;
    ASSERT_TRUE(ship) << "the sample game has a ship under way";
    CanvasMap* canvas = window->Canvas();
    const QColor leader = Game::Display::Colors::SpeedLeaderColor.ToQColor();
    const QRect whole(QPoint(0, 0), canvas->size());
    int steps = 0;
    while (Game::Display::ZoomScale < Game::Display::MaxZoom && steps++ < 300) {
        const QPoint at(Game::Display::GetScreenX(ship->Location.x()), Game::Display::GetScreenY(ship->Location.y()));
        ASSERT_TRUE(whole.contains(at)) << "zoom " << Game::Display::ZoomScale;
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at + QPoint(3, 3));
        QTest::keyClicks(canvas, QStringLiteral("+"));
        canvas->repaint();
        QApplication::processEvents();
    }
    ASSERT_EQ(Game::Display::ZoomScale, Game::Display::MaxZoom);
    // The selected unit's route is drawn over the units, and a ship steering its first leg's course hides its
    // leader under it.
    QTest::keyClick(canvas, Qt::Key_Escape);
    ASSERT_EQ(Game::Status::SelectedUnit, nullptr);
    canvas->repaint();
    const QImage shown = Shown();
    shown.save(Testing::PictureFile(QStringLiteral("sample_game_largest_zoom.png")));
    const QRect ink = Testing::InkBox(shown, leader, whole);
    ASSERT_FALSE(ink.isEmpty()) << "the leaders show at the largest zoom";
    EXPECT_TRUE(ink.left() <= 1 || ink.top() <= 1 || ink.right() >= whole.right() - 1 ||
                ink.bottom() >= whole.bottom() - 1)
        << "a 480-minute leader runs off the canvas at the largest zoom";
}

} // namespace
