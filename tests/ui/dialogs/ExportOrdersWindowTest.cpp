// The movement-orders export on the real main window, offscreen, over the sample game's Blue file loaded through
// the File menu: the picker and the list driven with the mouse, a name that cannot make a file name refused, and
// the orders written, then imported into the referee's file through the File menu; the Red player after the Blue
// one from the same folder.
#include "JsonReading.h"
#include "ModalAnswers.h"
#include "TestHome.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "model/Game.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "movement/WayPointJson.h"
#include "movement/WayPointTiming.h"
#include "shell/Json.h"
#include "ui/main/ContainerMove.h"
#include "shell/GameFolders.h"
#include "shell/SaveFile.h"
#include "ui/dialogs/WindowExportOrders.h"
#include "ui/main/MainMenuBar.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Testing::AnswerFileDialog;
using Testing::Rows;
using Testing::RunUntil;

QStringList Rows(const QTableWidget* list)
{
    QStringList rows;
    for (int i = 0; i < list->rowCount(); ++i)
        rows << list->item(i, 0)->text();
    return rows;
}

class ExportOrdersWindowTest : public Testing::SampleGameTest {
protected:
    void SetUp() override
    {
        SampleGameTest::SetUp();
        Load(QDir(Game()).filePath(QStringLiteral("Blue.KvScn")));
        ASSERT_FALSE(Game::Status::IsRefereeMode);
    }

    // File > Export Move Orders.
    static WindowExportOrders* Open()
    {
        return Testing::OpenFromMenu<WindowExportOrders>(QStringLiteral("FileExportMoveOrders"));
    }
    static void ClickRow(QTableWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
    }
    static void ClickBelowTheRows(QTableWidget* list)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, list->viewport()->height() - 5));
    }
};

TEST_F(ExportOrdersWindowTest, TheUnitsUnderControlAreChosenWithTheMouse)
{
    WindowExportOrders* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export Movement Orders"));
    EXPECT_EQ(dialog->size(), QSize(436, 363));
    EXPECT_EQ(dialog->windowType(), Qt::Dialog) << "floats in front of the main window";
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                          Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dialog->TextPlayerName()->text(), QStringLiteral("Blue")) << "no name stored: the side";
    EXPECT_EQ(Rows(dialog->PopupUnitSelect()),
              (QStringList{"Select unit...", "4101  Invincible  (Invincible)", "4102  Brilliant  (Type 22)",
                           "4103  Spartan  (Swiftsure)", "4104  Kinloss 21  (Nimrod MR2)",
                           "4108  45 Commando  (Royal Marines)"}));
    EXPECT_EQ(dialog->ListboxUnits()->horizontalHeaderItem(0)->text(), QStringLiteral("Units under your control"));
    EXPECT_FALSE(dialog->PushAdd()->isEnabled());
    EXPECT_FALSE(dialog->PushRemove()->isEnabled());

    dialog->PopupUnitSelect()->setCurrentIndex(4);
    EXPECT_TRUE(dialog->PushAdd()->isEnabled());
    QTest::mouseClick(dialog->PushAdd(), Qt::LeftButton);
    dialog->PopupUnitSelect()->setCurrentIndex(1);
    QTest::mouseClick(dialog->PushAdd(), Qt::LeftButton);
    EXPECT_EQ(Rows(dialog->ListboxUnits()),
              (QStringList{"4104  Kinloss 21  (Nimrod MR2)", "4101  Invincible  (Invincible)"}));
    EXPECT_EQ(Game::Multiplayer::UnitsUnderControl, Rows(dialog->ListboxUnits()));
    EXPECT_EQ(dialog->PopupUnitSelect()->count(), 4);
    EXPECT_EQ(dialog->PopupUnitSelect()->currentIndex(), 0);
    EXPECT_FALSE(dialog->PushAdd()->isEnabled());
    dialog->grab().save(Testing::PictureFile(QStringLiteral("export_orders_dialog.png")));

    ClickRow(dialog->ListboxUnits(), 0);
    EXPECT_TRUE(dialog->PushRemove()->isEnabled());
    EXPECT_EQ(dialog->ListboxUnits()->currentRow(), 0);
    ClickBelowTheRows(dialog->ListboxUnits());
    EXPECT_FALSE(dialog->PushRemove()->isEnabled()) << "a press on no row drops the choice";
    EXPECT_TRUE(dialog->ListboxUnits()->selectedItems().isEmpty());
    ClickRow(dialog->ListboxUnits(), 0);
    QTest::mouseClick(dialog->PushRemove(), Qt::LeftButton);
    EXPECT_EQ(Rows(dialog->ListboxUnits()), QStringList{"4101  Invincible  (Invincible)"});
    EXPECT_EQ(Rows(dialog->PopupUnitSelect()).last(), QStringLiteral("4104  Kinloss 21  (Nimrod MR2)"))
        << "back at the end of the picker";

    // Escape is Cancel: the choices are in the settings, no orders written.
    QTest::keyClick(dialog, Qt::Key_Escape);
    ASSERT_TRUE(RunUntil([] { return WindowExportOrders::Instance() == nullptr; }));
    QByteArray settings = Shell::ReadWholeFile(QDir(Game()).filePath(QStringLiteral("player_settings.json")));
    EXPECT_TRUE(settings.contains("\"UnitsUnderControl\":[\"4101  Invincible  (Invincible)\"]"));
    EXPECT_FALSE(QFileInfo::exists(QDir(Game()).filePath(QStringLiteral("Movement - Blue.json"))));

    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Rows(dialog->ListboxUnits()), QStringList{"4101  Invincible  (Invincible)"}) << "shown again";
    EXPECT_FALSE(Rows(dialog->PopupUnitSelect()).contains(QStringLiteral("4101  Invincible  (Invincible)")));
    EXPECT_TRUE(Game::Status::IsExportOrdersOpen);
    dialog->close(); // as the window manager would, though it offers no button for it
    EXPECT_FALSE(Game::Status::IsExportOrdersOpen) << "the close handling ran";
    EXPECT_EQ(WindowExportOrders::Instance(), nullptr);
}

// The window asks for no close box, but a window manager may offer one, or Alt+F4: a close through the frame is
// Cancel, which keeps the choices in the player settings and writes no orders.
TEST_F(ExportOrdersWindowTest, AClosethroughTheFrameIsCancel)
{
    WindowExportOrders* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->PopupUnitSelect()->setCurrentIndex(1);
    QTest::mouseClick(dialog->PushAdd(), Qt::LeftButton);
    dialog->close();
    EXPECT_FALSE(Game::Status::IsExportOrdersOpen);
    const QByteArray settings = Shell::ReadWholeFile(QDir(Game()).filePath(QStringLiteral("player_settings.json")));
    EXPECT_TRUE(settings.contains("\"UnitsUnderControl\":[\"4101  Invincible  (Invincible)\"]"));
    EXPECT_FALSE(QFileInfo::exists(QDir(Game()).filePath(QStringLiteral("Movement - Blue.json"))));
}

// The end-to-end road: the Blue player's orders exported and imported into the referee's file.
TEST_F(ExportOrdersWindowTest, OrdersWrittenByThePlayerReachTheRefereesUnits)
{
    // The player plots a new route for the carrier, timed from where it is as the waypoint editor times it.
    auto carrier = std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(Game::UnitArray.at(0));
    ASSERT_EQ(carrier->TrackNumber, 4101);
    auto point = std::make_shared<Game::WayPoint::CWayPoint>();
    point->Location = QPointF(-30, 70);
    point->Speed = 20;
    carrier->FutureWaypoints = {point};
    Game::WayPoint::RecalcWaypoints(*carrier);
    const double course = point->Course;
    const auto due = point->PositionTime;

    WindowExportOrders* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->PopupUnitSelect()->setCurrentIndex(1);
    QTest::mouseClick(dialog->PushAdd(), Qt::LeftButton);

    // A name that cannot make a file name is refused: a message, nothing written, the dialog stays.
    dialog->TextPlayerName()->selectAll();
    QTest::keyClicks(dialog->TextPlayerName(), QStringLiteral("Fleet/Home"));
    EXPECT_EQ(Game::Multiplayer::PlayerName, QStringLiteral("Fleet/Home"));
    QString message;
    Testing::AnswerMessageBox(QStringLiteral("OK"), &message);
    QTest::mouseClick(dialog->PushOk(), Qt::LeftButton);
    EXPECT_TRUE(message.contains(QStringLiteral("Fleet/Home"))) << message.toStdString();
    EXPECT_EQ(WindowExportOrders::Instance(), dialog);
    EXPECT_FALSE(Shell::ReadWholeFile(QDir(Game()).filePath(QStringLiteral("player_settings.json"))).contains("Fleet"));

    dialog->TextPlayerName()->selectAll();
    QTest::keyClicks(dialog->TextPlayerName(), QStringLiteral("Nelson"));
    QTest::keyClick(dialog->TextPlayerName(), Qt::Key_Return);
    ASSERT_TRUE(RunUntil([] { return WindowExportOrders::Instance() == nullptr; }));
    const QString orders = QDir(Game()).filePath(QStringLiteral("Movement - Nelson.json"));
    ASSERT_TRUE(QFileInfo::exists(orders));

    // The referee: the player's file given up, the true scenario loaded, the orders imported.
    window->EnableMenuItems();
    Item(MainMenuBar::FileQuitScenario)->trigger();
    ASSERT_FALSE(Game::Status::IsScenarioLoaded);
    Load(QDir(Game()).filePath(QStringLiteral("Referee.json")));
    ASSERT_TRUE(Game::Status::IsRefereeMode);
    window->EnableMenuItems();
    AnswerFileDialog(orders);
    Item(QStringLiteral("FileImportMoveOrders"))->trigger();
    auto imported = std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(Game::UnitArray.at(0));
    ASSERT_EQ(imported->FutureWaypoints.size(), 1u);
    EXPECT_NEAR(imported->FutureWaypoints[0]->Location.x(), -30, 1e-5);
    EXPECT_NEAR(imported->FutureWaypoints[0]->Location.y(), 70, 1e-5);
    EXPECT_NEAR(imported->Course, course, 1e-3);
    EXPECT_EQ(imported->FutureWaypoints[0]->PositionTime, due) << "the route leads from where the carrier is";
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    auto untouched = std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(Game::UnitArray.at(2));
    EXPECT_EQ(untouched->FutureWaypoints.size(), 1u) << "only the units under control";
}

// OK with no unit under control writes no orders: the player is told, with why, not left to think them sent.
TEST_F(ExportOrdersWindowTest, AnExportThatWritesNothingSaysSoAndWhy)
{
    WindowExportOrders* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->ListboxUnits()->rowCount(), 0);
    QString message;
    Testing::AnswerMessageBox(QStringLiteral("OK"), &message);
    QTest::mouseClick(dialog->PushOk(), Qt::LeftButton);
    ASSERT_TRUE(RunUntil([] { return WindowExportOrders::Instance() == nullptr; }));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Could not save movement orders file.\n\n"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("No unit is under your control"))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(Game()).filePath(QStringLiteral("Movement - Blue.json"))));
}

// Orders that give units at rest a route, a ship, a submarine and an aircraft, imported by the referee through the
// File menu: each sails its route at the speed of the leg it is on, as the waypoint editor would leave it.
TEST_F(ExportOrdersWindowTest, ImportedOrdersSailUnitsThatWereAtRest)
{
    window->EnableMenuItems();
    Item(MainMenuBar::FileQuitScenario)->trigger();
    Load(QDir(Game()).filePath(QStringLiteral("Referee.json")));
    ASSERT_TRUE(Game::Status::IsRefereeMode);
    struct Ordered {
        std::int64_t track;
        double speed;
        std::shared_ptr<Game::Unit::CMovableUnit> unit;
        QPointF from;
    };
    std::vector<Ordered> ordered{{4102, 18, {}, {}}, {4103, 200, {}, {}}, {4104, 300, {}, {}}};
    Shell::Json::Value units = Shell::Json::Value::array();
    for (Ordered& order : ordered) {
        for (const Game::UnitPtr& unit : Game::UnitArray)
            if (unit->TrackNumber == order.track)
                order.unit = std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(unit);
        ASSERT_NE(order.unit, nullptr) << order.track;
        order.unit->Speed = 0;
        order.unit->FutureWaypoints.clear();
        order.from = order.unit->Location;
        // A point far ahead to the north: the whole move is on the first leg.
        auto point = std::make_shared<Game::WayPoint::CWayPoint>();
        point->Location = order.from + QPointF(0, 500);
        point->Speed = order.speed;
        units.push_back({{"IdNum", order.unit->IdNum.toStdString()},
                         {"Waypoints", Shell::Json::Value::array({Game::WayPoint::WaypointToJson(point)})}});
    }
    const QString orders = QDir(Game()).filePath(QStringLiteral("Movement - Blue.json"));
    Shell::Json::Value document = Shell::Json::Value::object();
    document["File"] = "Movement Orders";
    document["Units"] = units;
    ASSERT_TRUE(Shell::WriteWholeFile(orders, QByteArray::fromStdString(document.dump()) + '\n'));

    window->EnableMenuItems();
    AnswerFileDialog(orders);
    {
        Testing::MessageBoxAnswers boxes;
        Item(QStringLiteral("FileImportMoveOrders"))->trigger();
        EXPECT_EQ(boxes.texts, QStringList()) << boxes.texts.join('\n').toStdString();
    }
    for (const Ordered& order : ordered) {
        ASSERT_EQ(order.unit->FutureWaypoints.size(), 1u) << order.track;
        EXPECT_DOUBLE_EQ(order.unit->Speed, order.speed) << order.track;
    }

    QPushButton* doMove = window->ContainerMove1()->PushDoMove();
    ASSERT_TRUE(doMove->isEnabled());
    Testing::MessageBoxAnswers boxes;
    AnswerFileDialog(QDir(Game()).filePath(QStringLiteral("Setup.json"))); // the game's first move keeps its setup
    QTest::mouseClick(doMove, Qt::LeftButton);
    ASSERT_TRUE(RunUntil([] { return Game::Status::Phase == Game::Status::PostMovementPhase; }));
    EXPECT_EQ(boxes.texts, QStringList()) << boxes.texts.join('\n').toStdString();
    const double hours = Game::Status::CurrentTurnInterval.TotalSeconds() / 3600.0;
    for (const Ordered& order : ordered) {
        const QPointF moved = order.unit->Location - order.from;
        // Under way on its leg, at its speed (a ship that starts from rest gathers way as it goes).
        EXPECT_GT(std::hypot(moved.x(), moved.y()), 0.5 * order.speed * hours) << order.track << " sails its leg";
        EXPECT_LE(std::hypot(moved.x(), moved.y()), 1.01 * order.speed * hours) << order.track;
    }
}

// A player who plotted routes and closes the window is asked, as the referee is about his unsaved scenario: Cancel
// keeps the window, Export writes his orders and closes; routes sent since, or never changed, ask nothing.
TEST_F(ExportOrdersWindowTest, ClosingWithRoutesUnsentAsksToExportThem)
{
    const QString orders = QDir(Game()).filePath(QStringLiteral("Movement - Blue.json"));
    Game::Multiplayer::UnitsUnderControl = {QStringLiteral("4101  Invincible  (Invincible)")};
    auto carrier = std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(Game::UnitArray.at(0));
    ASSERT_EQ(carrier->TrackNumber, 4101);
    auto point = std::make_shared<Game::WayPoint::CWayPoint>();
    point->Location = QPointF(-30, 70);
    point->Speed = 20;
    carrier->FutureWaypoints.push_back(point);
    Game::WayPoint::RecalcWaypoints(*carrier);

    QString question;
    Testing::AnswerMessageBox(QStringLiteral("Cancel"), &question);
    EXPECT_FALSE(window->close()) << "Cancel keeps the window and the routes";
    EXPECT_EQ(question, QStringLiteral("Export the movement orders before closing?"));
    EXPECT_FALSE(QFileInfo::exists(orders));

    question.clear();
    Testing::AnswerMessageBox(QStringLiteral("Export"), &question);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(question, QStringLiteral("Export the movement orders before closing?"));
    ASSERT_TRUE(QFileInfo::exists(orders));
    EXPECT_EQ(Testing::Tree(Shell::ReadWholeFile(orders)).at("Units").size(), 1u);
}

TEST_F(ExportOrdersWindowTest, ClosingWithRoutesSentOrUnchangedAsksNothing)
{
    Testing::MessageBoxAnswers boxes;
    EXPECT_TRUE(window->close()) << "routes as loaded: nothing asked";
    EXPECT_TRUE(boxes.texts.isEmpty());
}

// Update Current Scenario with the dialog open: the picker listed the Blue file's units, so the dialog goes with
// that file, and no Blue unit is offered, or ordered, from the Red file.
TEST_F(ExportOrdersWindowTest, AnotherFileLoadedUnderTheDialogClosesItWritingNothing)
{
    WindowExportOrders* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->PopupUnitSelect()->setCurrentIndex(1);
    QTest::mouseClick(dialog->PushAdd(), Qt::LeftButton);

    window->EnableMenuItems();
    ASSERT_TRUE(Item(QStringLiteral("FileUpdateCurrentScenario"))->isEnabled()) << "offered with the dialog open";
    AnswerFileDialog(QDir(Game()).filePath(QStringLiteral("Red.KvScn")));
    Item(QStringLiteral("FileUpdateCurrentScenario"))->trigger();
    ASSERT_TRUE(RunUntil([] { return Game::Status::PlayerSide == QStringLiteral("Red"); }));
    ASSERT_TRUE(RunUntil([] { return WindowExportOrders::Instance() == nullptr; }));
    EXPECT_FALSE(Game::Status::IsExportOrdersOpen);
    EXPECT_FALSE(QFileInfo::exists(QDir(Game()).filePath(QStringLiteral("Movement - Blue.json"))));

    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const QStringList picker = Rows(dialog->PopupUnitSelect());
    EXPECT_GT(picker.size(), 1);
    for (const QString& row : picker.mid(1))
        EXPECT_GE(row.section(QLatin1Char(' '), 0, 0).toInt(), 4109) << row.toStdString() << ": a Blue unit";
    dialog->close();
}

// Both players from one folder: Blue's orders under his side's name, then Red's export, which starts with none of
// Blue's name and units, offers Red's units alone, and replaces Blue's orders only when asked and agreed.
TEST_F(ExportOrdersWindowTest, TheOtherSidesPlayerStartsAfreshAndIsAskedBeforeOrdersAreReplaced)
{
    WindowExportOrders* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    dialog->PopupUnitSelect()->setCurrentIndex(1);
    QTest::mouseClick(dialog->PushAdd(), Qt::LeftButton);
    ASSERT_EQ(dialog->TextPlayerName()->text(), QStringLiteral("Blue"));
    QTest::mouseClick(dialog->PushOk(), Qt::LeftButton);
    ASSERT_TRUE(RunUntil([] { return WindowExportOrders::Instance() == nullptr; }));
    const QString blueOrders = QDir(Game()).filePath(QStringLiteral("Movement - Blue.json"));
    const QByteArray blue = Shell::ReadWholeFile(blueOrders);
    ASSERT_TRUE(blue.contains("\"S001\"")) << "the carrier's orders";

    window->EnableMenuItems();
    AnswerFileDialog(QDir(Game()).filePath(QStringLiteral("Red.KvScn")));
    Item(QStringLiteral("FileUpdateCurrentScenario"))->trigger();
    ASSERT_TRUE(RunUntil([] { return Game::Status::PlayerSide == QStringLiteral("Red"); }));
    QApplication::processEvents();
    dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TextPlayerName()->text(), QStringLiteral("Red")) << "not Blue's name";
    EXPECT_EQ(Rows(dialog->ListboxUnits()), QStringList()) << "not Blue's units";
    const QStringList picker = Rows(dialog->PopupUnitSelect());
    EXPECT_EQ(picker, (QStringList{"Select unit...", "4109  Kirov  (Kirov)", "4110  Sovremennyy  (Sovremennyy)",
                                   "4111  K-219  (Yankee I)", "4112  Badger 1  (Tu-16)"}));

    // Red's player under Blue's name: asked, and a Cancel writes nothing and keeps the dialog.
    dialog->PopupUnitSelect()->setCurrentIndex(1);
    QTest::mouseClick(dialog->PushAdd(), Qt::LeftButton);
    dialog->TextPlayerName()->selectAll();
    QTest::keyClicks(dialog->TextPlayerName(), QStringLiteral("Blue"));
    QString question;
    Testing::AnswerMessageBox(QStringLiteral("Cancel"), &question);
    QTest::mouseClick(dialog->PushOk(), Qt::LeftButton);
    EXPECT_TRUE(question.contains(QStringLiteral("Movement - Blue.json"))) << question.toStdString();
    EXPECT_EQ(Shell::ReadWholeFile(blueOrders), blue);
    EXPECT_EQ(WindowExportOrders::Instance(), dialog) << "he may give another name";

    Testing::AnswerMessageBox(QStringLiteral("Replace"));
    QTest::mouseClick(dialog->PushOk(), Qt::LeftButton);
    ASSERT_TRUE(RunUntil([] { return WindowExportOrders::Instance() == nullptr; }));
    const QByteArray red = Shell::ReadWholeFile(blueOrders);
    EXPECT_FALSE(red.contains("\"S001\""));
    EXPECT_TRUE(red.contains("\"S009\"")) << red.toStdString();
}

} // namespace
