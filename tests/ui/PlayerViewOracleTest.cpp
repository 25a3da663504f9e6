// What a player sees, held against a control game: the sample game after a turn played, saved by the referee,
// and the same game in which every unit the side never perceived is moved, renamed, re-classed and given another
// course, speed and route before the turn. From each side file, through the real main window, every display
// switch, the Show Side items and shortcuts, clicks and F1 where units are (hidden ones too), during a replay and
// after it, and the unit editor on every unit the side is shown: every window and every text must be the same in
// both games. The sample game has no bearing on an unseen emitter, the one thing a player may see move.
#include "ModalAnswers.h"
#include "TestHome.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "model/Game.h"
#include "model/Perception.h"
#include "model/PerceptionVersions.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/WayPoint.h"
#include "shell/Changes.h"
#include "shell/Clock.h"
#include "shell/WorkerThread.h"
#include "ui/dialogs/WindowErrorLog.h"
#include "ui/dialogs/WindowTurnReplay.h"
#include "ui/editors/WindowUnit.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/ContainerMove.h"
#include "ui/main/ContainerZoom.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/MainToolBar.h"
#include "view/ScreenTransform.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimeZone>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Testing::RunUntil;
namespace Status = Game::Status;

// One look at the screen: what was done just before, the pictures of the windows and every text they show.
struct Look {
    QString step;
    QByteArray pictures;
    QStringList texts;
};

class PlayerViewOracleTest : public Testing::SampleGameTest {
protected:
    void SetUp() override
    {
        // Log lines and clocks of both games at one moment.
        Shell::Clock::SetNowSource([] { return QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0), QTimeZone::utc()); });
        SampleGameTest::SetUp();
    }

    // The units of the other side of which the side has no record at all.
    static std::vector<Game::UnitPtr> NeverPerceived(const QString& side)
    {
        std::vector<Game::UnitPtr> units;
        for (const Game::UnitPtr& unit : Game::UnitArray)
            if (!Game::Perception::IsOwnSide(unit->Side, side) && !unit->GetCurrentPerception(side, true))
                units.push_back(unit);
        return units;
    }
    // The referee's game, its hidden units changed for a control where `hiddenFrom` names a side, a turn played,
    // saved into the folder with its side files.
    void SaveGame(const QString& folder, const QString& hiddenFrom)
    {
        Load(QDir(Game()).filePath(QStringLiteral("Referee.json")));
        for (const Game::UnitPtr& unit : hiddenFrom.isEmpty() ? std::vector<Game::UnitPtr>{} : NeverPerceived(hiddenFrom)) {
            unit->Location += QPointF(23, -17);
            unit->Name = QStringLiteral("Decoy ") + unit->Name;
            unit->UnitClass = QStringLiteral("Other Class");
            if (auto* movable = dynamic_cast<Game::Unit::CMovableUnit*>(unit.get())) {
                movable->Course = std::fmod(movable->Course + 97, 360);
                movable->Speed = movable->Speed / 2 + 3;
                movable->CalcMoveVector();
                for (const Game::WayPoint::WayPointPtr& point : movable->FutureWaypoints)
                    point->Location += QPointF(-11, 19);
            }
        }
        QTest::mouseClick(window->ContainerMove1()->PushDoMove(), Qt::LeftButton);
        ASSERT_TRUE(RunUntil([] { return Status::Phase == Status::PostMovementPhase; }));
        QDir().mkpath(home.File(folder));
        window->EnableMenuItems();
        Testing::AnswerFileDialog(QDir(home.File(folder)).filePath(QStringLiteral("Referee.json")));
        Item(MainMenuBar::FileSaveScenario)->trigger();
        ASSERT_TRUE(RunUntil([&] { return !window->FileThread().IsBusy() && Status::IsScenarioSaved; }));
        Testing::ChooseMenuItem(MainMenuBar::FileQuitScenario);
    }

    // Every text of the windows on the screen, the folder's path put out of the way.
    // The windows on the screen, in an order of their own.
    static QWidgetList Shown()
    {
        QWidgetList shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                shown << top;
        std::sort(shown.begin(), shown.end(), [](const QWidget* a, const QWidget* b) {
            return std::strcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
        });
        return shown;
    }
    QStringList Texts(const QString& folder) const
    {
        QStringList texts;
        const auto add = [&](QString text) { texts << text.replace(home.File(folder), QStringLiteral("<game>")); };
        for (QWidget* top : Shown()) {
            add(top->windowTitle());
            for (QWidget* w : top->findChildren<QWidget*>()) {
                if (auto* label = qobject_cast<QLabel*>(w))
                    add(label->text());
                else if (auto* edit = qobject_cast<QLineEdit*>(w))
                    add(edit->text());
                else if (auto* button = qobject_cast<QAbstractButton*>(w))
                    add(button->text() + (button->isChecked() ? " [x]" : ""));
                else if (auto* box = qobject_cast<QComboBox*>(w))
                    add(Testing::Rows(box).join('|') + " @" + box->currentText());
                else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
                    add(plain->toPlainText());
                else if (auto* rich = qobject_cast<QTextEdit*>(w))
                    add(rich->toPlainText());
                else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
                    for (int row = 0; row < view->model()->rowCount(); ++row)
                        for (int column = 0; column < view->model()->columnCount(); ++column)
                            add(view->model()->index(row, column).data().toString());
            }
        }
        return texts;
    }
    void See(const QString& step, const QString& folder, std::vector<Look>& looks) const
    {
        emit Shell::Changes::Get().GameChanged();
        QApplication::processEvents();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // Pictures of every look only where a person asked to see them: writing them takes long.
        const bool keep = !qEnvironmentVariableIsEmpty("KORVANE_TEST_PICTURES");
        for (QWidget* top : Shown()) {
            QImage image = top->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            // The zoom slider's ticks are painted apart from one session to the next as its focus and hover
            // states were left; its value shows in the map itself.
            if (top == window) {
                QPainter blank(&image);
                const QWidget* zoom = window->ContainerZoom1();
                blank.fillRect(QRect(zoom->mapTo(window, QPoint(0, 0)), zoom->size()), Qt::black);
            }
            hash.addData(QByteArrayView(image.constBits(), image.sizeInBytes()));
            if (keep)
                image.save(Testing::PictureFile(QStringLiteral("oracle-%1-%2-%3.png")
                                                    .arg(folder)
                                                    .arg(looks.size())
                                                    .arg(QLatin1String(top->metaObject()->className()))));
        }
        looks.push_back({step, hash.result(), Texts(folder)});
    }

    // Every switch of the tool bar and its drop-down menus, each tried on and off.
    void TrySwitches(const QString& when, const QString& folder, std::vector<Look>& looks) const
    {
        QList<QAction*> actions;
        for (QAction* action : window->ToolBar()->actions()) {
            if (action->isCheckable())
                actions << action;
            if (QMenu* menu = action->menu())
                for (QAction* item : menu->actions())
                    if (item->isCheckable())
                        actions << item;
        }
        for (QAction* action : actions) {
            action->trigger();
            See(when + " switched " + action->text(), folder, looks);
            action->trigger();
        }
    }
    void TryShowSide(const QString& when, const QString& folder, std::vector<Look>& looks) const
    {
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_R, Qt::Key_B}) {
            window->activateWindow();
            QTest::keyClick(window, key, Qt::ControlModifier);
            See(when + " Ctrl+" + QChar(key), folder, looks);
        }
        for (const QString& item : {MainMenuBar::ShowSideAll, MainMenuBar::ShowSideRed, MainMenuBar::ShowSideBlue}) {
            window->EnableMenuItems();
            Item(item)->trigger();
            See(when + " " + item, folder, looks);
        }
    }
    // A click at each point, the panels and the map's menu then, and F1's editor where it opens one.
    void TryClicks(const QString& when, const QString& folder, std::vector<Look>& looks) const
    {
        for (const QPointF& place : places) {
            const QPoint point = Game::Display::CalcScreenPoint(place).toPoint();
            QTest::mouseClick(window->Canvas(), Qt::LeftButton, {}, point);
            See(QStringLiteral("%1 click at (%2, %3), selecting %4")
                    .arg(when)
                    .arg(point.x())
                    .arg(point.y())
                    .arg(Status::SelectedUnit ? Status::SelectedUnit->IdNum : QStringLiteral("none")),
                folder, looks);
            std::unique_ptr<QMenu> menu(window->Canvas()->ContextMenu());
            QStringList items;
            if (menu)
                for (QAction* action : menu->actions())
                    items << action->text();
            looks.push_back({when + " menu", {}, items});
            window->activateWindow();
            QTest::keyClick(window, Qt::Key_F1);
            QApplication::processEvents();
            if (WindowUnit* editor = WindowUnit::Instance()) {
                See(when + " F1", folder, looks);
                editor->close();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QApplication::processEvents();
            }
        }
    }
    // The editor of every unit the side's map may select, each tab's texts.
    void TryEditors(const QString& side, const QString& folder, std::vector<Look>& looks) const
    {
        for (const Game::UnitPtr& unit : Game::UnitArray) {
            if (!Game::Perception::IsOwnSide(unit->Side, side) && !unit->GetCurrentPerception(side, false))
                continue;
            Status::SelectedUnit = unit;
            emit Shell::Changes::Get().SelectionChanged();
            Testing::ChooseMenuItem(QStringLiteral("UnitsModifyExistingUnit"));
            WindowUnit* editor = WindowUnit::Instance();
            if (!editor)
                continue;
            See("editor of " + unit->IdNum, folder, looks);
            editor->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
        }
    }

    // The lines of the log, as Help > Show Error Log shows them.
    QStringList LogLines(const QString& folder) const
    {
        Testing::ChooseMenuItem(QStringLiteral("HelpShowErrorLog"));
        WindowErrorLog& log = WindowErrorLog::Get();
        QStringList lines = log.Rows();
        lines.replaceInStrings(home.File(folder), QStringLiteral("<game>"));
        log.close();
        QApplication::processEvents();
        return lines;
    }

    // Everything tried from the side file of the folder.
    std::vector<Look> Session(const QString& folder, const QString& side)
    {
        std::vector<Look> looks;
        const qsizetype logged = LogLines(folder).size();
        Load(QDir(home.File(folder)).filePath(side + QStringLiteral(".KvScn")));
        EXPECT_EQ(Status::PlayerSide, side);
        // The pointer where no hover shows and the focus on the map, wherever the session before left them.
        QTest::mouseMove(window, QPoint(window->width() - 1, 0));
        window->activateWindow();
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QApplication::processEvents();
        See("loaded", folder, looks);
        TrySwitches("plotting", folder, looks);
        TryClicks("plotting", folder, looks);
        TryShowSide("plotting", folder, looks);
        TryEditors(side, folder, looks);

        WindowTurnReplay* replay = Testing::OpenFromMenu<WindowTurnReplay>(QStringLiteral("TurnReplayShowReplay"));
        EXPECT_NE(replay, nullptr);
        if (replay) {
            for (QPushButton* button : {replay->PushFirstTurn(), replay->PushForwardTurn(), replay->PushBackTurn()}) {
                QTest::mouseClick(button, Qt::LeftButton);
                See("replay " + button->objectName(), folder, looks);
            }
            TrySwitches("replay", folder, looks);
            TryShowSide("replay", folder, looks);
            TryClicks("replay", folder, looks);
            replay->close();
            QApplication::processEvents();
        }
        See("replay closed", folder, looks);
        TrySwitches("after the replay", folder, looks);
        TryShowSide("after the replay", folder, looks);
        TryClicks("after the replay", folder, looks);
        TryEditors(side, folder, looks);
        looks.push_back({"the log", {}, LogLines(folder).mid(logged)});
        Testing::ChooseMenuItem(MainMenuBar::FileQuitScenario);
        return looks;
    }

    static void ExpectSame(const std::vector<Look>& game, const std::vector<Look>& control, const QString& side)
    {
        ASSERT_EQ(game.size(), control.size()) << side.toStdString();
        for (std::size_t i = 0; i < game.size(); ++i) {
            EXPECT_EQ(game[i].step, control[i].step);
            EXPECT_EQ(game[i].pictures, control[i].pictures)
                << side.toStdString() << ": the picture after \"" << game[i].step.toStdString() << "\" differs";
            if (game[i].texts != control[i].texts) {
                for (qsizetype t = 0; t < std::min(game[i].texts.size(), control[i].texts.size()); ++t)
                    EXPECT_EQ(game[i].texts[t], control[i].texts[t])
                        << side.toStdString() << ": a text after \"" << game[i].step.toStdString() << "\"";
            }
            EXPECT_EQ(game[i].texts.size(), control[i].texts.size()) << game[i].step.toStdString();
        }
    }

    std::vector<QPointF> places; // where the game's units stand as the side file loads: its hidden units too
};

TEST_F(PlayerViewOracleTest, APlayerSeesNothingOfWhatHisSideNeverPerceived)
{
    for (const QString& side : {QStringLiteral("Blue"), QStringLiteral("Red")}) {
        // Two folders of their own: each session starts from the settings the referee's save left.
        SaveGame(QStringLiteral("Game") + side, {});
        SaveGame(QStringLiteral("Control") + side, side);
        Load(QDir(home.File(QStringLiteral("Game") + side)).filePath(side + QStringLiteral(".KvScn")));
        ASSERT_FALSE(NeverPerceived(side).empty()) << side.toStdString() << " sees every unit";
        places.clear();
        for (const Game::UnitPtr& unit : Game::UnitArray)
            places.push_back(unit->Location);
        Testing::ChooseMenuItem(MainMenuBar::FileQuitScenario);

        const std::vector<Look> game = Session(QStringLiteral("Game") + side, side);
        const std::vector<Look> control = Session(QStringLiteral("Control") + side, side);
        ExpectSame(game, control, side);
    }
}

} // namespace
