// Every numeric field and cell of the unit editors, the waypoint editor, the formation editor, the convoy dialog
// and the new-scenario dialog, on the real main window offscreen, typed into key by key and left with Return or
// Tab as the user leaves them. A text refused after a prefix that was taken changes nothing in the scenario file
// written afterwards and says why beside the field; a value the files could not hold never makes the scenario
// unsaveable.
#include "Builders.h"
#include "ModalAnswers.h"
#include "TestMainCommon.h"
#include "WindowMainFixture.h"
#include "files/ScenarioWriter.h"
#include "model/Status.h"
#include "shell/Changes.h"
#include "ui/dialogs/WindowConvoy.h"
#include "ui/dialogs/WindowFormation.h"
#include "ui/dialogs/WindowNewScenario.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/dialogs/WaypointListView.h"
#include "ui/editors/CellList.h"
#include "ui/editors/FieldMessage.h"
#include "ui/editors/PanelListView.h"
#include "ui/editors/PositionPanel.h"
#include "ui/editors/TabPanel.h"
#include "ui/editors/WindowUnit.h"
#include "ui/main/MainMenuBar.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace Game;
using Testing::Waypoint;
namespace D = Game::Display;

// What an entry showed: the note beside its field or cell, or the message it raised.
using Entry = std::function<QString(const QString* text)>;

// The text of a note while it shows.
QString Shown(const FieldMessage* note)
{
    return note && note->isVisible() ? note->text() : QString();
}

// Types the text over what the field holds, key by key.
void TypeOver(QLineEdit* field, const QString& text)
{
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

// Clicks the cell of the list, types the text over what the editor it opens holds and ends the edit with Return;
// false when no editor opened.
bool TypeIntoCell(QAbstractItemView* list, const QRect& cell, const QString& text)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        return false;
    TypeOver(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    return true;
}

// Lets the windows that closed go.
void Settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Presses the window's OK once the note is read, and lets the window go; gives the note.
QString CloseWith(QPushButton* ok, const FieldMessage* note)
{
    const QString shown = Shown(note);
    QTest::mouseClick(ok, Qt::LeftButton);
    Settle();
    return shown;
}

class TypedEntriesUi : public Testing::WindowMainOpenTest {
protected:
    void SetUp() override
    {
        WindowMainOpenTest::SetUp();
        Testing::ScenarioBuilder builder;
        builder.Turn(Testing::At(Testing::FreshClock), DateInterval{3, 0});
        ship = builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(0, 0), .Name = "Avon", .Speed = 12});
        wing = builder.Unit<Unit::CSurfaceUnit>({.At = QPointF(2, 0), .Name = "Wing"});
        jet = builder.Unit<Unit::CAirUnit>({.At = QPointF(-6, 4), .Name = "Hawk", .Speed = 300});
        bandit = builder.Unit<Unit::CAirUnit>({.Side = "Red", .At = QPointF(-20, 5), .Name = "Bandit"});
        boat = builder.Unit<Unit::CSubsurfaceUnit>({.At = QPointF(6, -6), .Name = "Seal", .Speed = 8});
        buoy = builder.Unit<Unit::CSonobuoy>({.At = QPointF(8, 8), .Name = "Buoy"});
        bandit->Altitude = 3000;
        boat->Depth = 35.25;
        buoy->Depth = 150;
        ship->Range = 500;
        ship->FutureWaypoints = {Waypoint({0, 10}, 12, "A"), Waypoint({10, 10}, 12, "B")};
        jet->FutureWaypoints = {Waypoint({-6, 40}, 300, "C")};
        boat->FutureWaypoints = {Waypoint({6, -20}, 8, "D")};
        for (auto* arcs : {&ship->SensorArray, &ship->WeaponArray}) {
            auto arc = std::make_shared<RangeGraphics::CArc>();
            arc->Label = QStringLiteral("Type 992");
            arc->MinRange = 2;
            arc->MaxRange = 30;
            arc->StartAngle = 10;
            arc->ArcAngle = 90;
            arcs->push_back(arc);
        }
        Testing::HoldBearing(ship, bandit,
                             {.Label = QStringLiteral("Kelvin Hughes"),
                              .From = Testing::At(Testing::FreshClock).AddSeconds(-180),
                              .To = Testing::At(Testing::FreshClock).AddSeconds(3600)});
        builder.Formation(QStringLiteral("TF 7"),
                          {{.Unit = ship, .Centre = true}, {.Unit = wing, .Bearing = 90, .Distance = 2}});
        ASSERT_TRUE(InstallScenario(builder.Take()));
        D::ZoomScale = 40;
        D::OffsetX = canvas->width() / 2;
        D::OffsetY = canvas->height() / 2;
        emit Shell::Changes::Get().DisplayChanged();
        Status::IsScenarioSaved = true;
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Status::IsScenarioSaved = true;
        WindowMainOpenTest::TearDown();
    }

    // The referee file a save would write now; empty when it cannot be written.
    static QByteArray SavedText()
    {
        try {
            return File::Referee::RefereeText(File::Referee::BuildDocument());
        } catch (...) {
            return {};
        }
    }

    static void Select(const UnitPtr& unit)
    {
        Status::SelectedUnit = unit;
        emit Shell::Changes::Get().SelectionChanged();
        QApplication::processEvents();
    }

    // The unit's editor, opened from the Units menu, on the page of the panel of that name.
    static UnitPanel* EditorPanel(const UnitPtr& unit, const char* name)
    {
        Select(unit);
        Testing::ChooseMenuItem(QStringLiteral("UnitsModifyExistingUnit"));
        WindowUnit* editor = WindowUnit::Instance();
        if (!editor || !QTest::qWaitForWindowExposed(editor))
            return nullptr;
        editor->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        UnitPanel* panel = editor->Panel(QString::fromLatin1(name));
        TabPanel* tabs = editor->TabPanel1();
        for (int page = 0; panel && page < tabs->Count(); ++page)
            if (tabs->Page(page)->isAncestorOf(panel))
                QTest::mouseClick(tabs->TabBar(), Qt::LeftButton, {}, tabs->TabBar()->tabRect(page).center());
        return panel;
    }
    // "OK", once what the panel says is read.
    static QString CloseEditor(UnitPanel* panel)
    {
        return CloseWith(WindowUnit::Instance()->PushOk(), panel->Message());
    }

    // A text field of a panel: typed into, then left with Tab.
    static Entry TextField(UnitPtr unit, const char* panelName, const char* fieldName)
    {
        return [unit, panelName, fieldName](const QString* text) {
            UnitPanel* panel = EditorPanel(unit, panelName);
            auto* field = panel ? panel->findChild<QLineEdit*>(QString::fromLatin1(fieldName)) : nullptr;
            if (!field)
                return QStringLiteral("no field");
            if (text) {
                QTest::mouseClick(field, Qt::LeftButton);
                TypeOver(field, *text);
                QTest::keyClick(field, Qt::Key_Tab);
            }
            return CloseEditor(panel);
        };
    }

    // A row of the Position panel's X and Y list or of its range list, ended with Return, or its bearing field
    // (row -1); after a range or a bearing, "Calc Position" places the unit from the buoy.
    Entry PositionRow(bool range, int row)
    {
        return [this, range, row](const QString* text) {
            auto* panel = qobject_cast<PositionPanel*>(EditorPanel(ship, "ContainerPosition1"));
            if (!panel)
                return QStringLiteral("no panel");
            CellList* list = range ? panel->ListboxRange() : panel->ListboxPosition();
            if (text && row < 0) {
                QTest::mouseClick(panel->TextBearing(), Qt::LeftButton);
                TypeOver(panel->TextBearing(), *text);
            } else if (text) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(row, 1).center());
                if (!list->Editor())
                    return QStringLiteral("no cell editor");
                TypeOver(list->Editor(), *text);
                QTest::keyClick(list->Editor(), Qt::Key_Return);
                QApplication::processEvents();
            }
            const QString note = Shown(panel->Message());
            if (range) {
                QComboBox* picker = panel->PopupFromUnit();
                for (int entry = 0; entry < picker->count(); ++entry)
                    if (picker->itemText(entry).startsWith(QString::number(buoy->TrackNumber) + u' '))
                        picker->setCurrentIndex(entry);
                QTest::mouseClick(panel->PushCalcPosition(), Qt::LeftButton);
            }
            CloseEditor(panel);
            return note;
        };
    }

    // A cell of a list panel (arcs, bearings), ended with Return.
    Entry ListCell(const char* panelName, int row, int column)
    {
        return [this, panelName, row, column](const QString* text) {
            UnitPanel* panel = EditorPanel(ship, panelName);
            auto* list = panel ? panel->findChild<PanelListView*>() : nullptr;
            if (!list)
                return QStringLiteral("no list");
            if (text && !TypeIntoCell(list, list->visualRect(list->model()->index(row, column)), *text))
                return QStringLiteral("no cell editor");
            return CloseEditor(panel);
        };
    }

    // A cell of row 0 of the unit's waypoint list, ended with Return; the editor is left with "OK".
    Entry WaypointCell(UnitPtr unit, int column)
    {
        return [unit, column](const QString* text) {
            Select(unit);
            Testing::ChooseMenuItem(QStringLiteral("UnitsWaypoints"));
            WindowWaypoints* editor = WindowWaypoints::Instance();
            if (!editor || !QTest::qWaitForWindowExposed(editor))
                return QStringLiteral("no waypoint editor");
            WaypointListView* list = editor->ListboxWaypoints();
            if (text && !TypeIntoCell(list, list->visualRect(list->model()->index(0, column)), *text))
                return QStringLiteral("no cell editor");
            return CloseWith(editor->PushOK(), editor->Message());
        };
    }

    // A station cell of the wing's row, the formation made current by a click on the wing.
    Entry StationCell(int column)
    {
        return [this, column](const QString* text) {
            QTest::mouseClick(canvas, Qt::LeftButton, {},
                              QPoint(D::GetScreenX(wing->Location.x()), D::GetScreenY(wing->Location.y())));
            Testing::ChooseMenuItem(QStringLiteral("UnitsFormationEditor"));
            WindowFormation* editor = WindowFormation::Instance();
            if (!editor || !QTest::qWaitForWindowExposed(editor))
                return QStringLiteral("no formation editor");
            QTableWidget* list = editor->ListboxUnits();
            if (text && !TypeIntoCell(list, list->visualItemRect(list->item(1, column)), *text))
                return QStringLiteral("no cell editor");
            return CloseWith(editor->PushOk(), editor->Message());
        };
    }

    // One field of the convoy dialog, the others a small convoy's; confirmed with Return, and the message it
    // raises answered. A dialog still open is cancelled.
    static Entry ConvoyField(int field)
    {
        return [field](const QString* text) {
            Testing::ChooseMenuItem(QStringLiteral("UnitsConvoy"));
            WindowConvoy* dialog = WindowConvoy::Instance();
            if (!dialog || !QTest::qWaitForWindowExposed(dialog))
                return QStringLiteral("no convoy dialog");
            QString message;
            if (text) {
                QLineEdit* fields[] = {dialog->TextNumCols(),   dialog->TextNumRows(), dialog->TextSpaceCols(),
                                       dialog->TextSpaceRows(), dialog->TextCourse(),  dialog->TextSpeed()};
                const char* const good[] = {"2", "2", "500", "500", "90", "8"};
                for (int i = 0; i < 6; ++i) {
                    QTest::mouseClick(fields[i], Qt::LeftButton);
                    TypeOver(fields[i], i == field ? *text : QString::fromLatin1(good[i]));
                }
                Testing::AnswerMessageBox(QStringLiteral("OK"), &message);
                QTest::keyClick(fields[field], Qt::Key_Return);
                QApplication::processEvents();
            }
            if (WindowConvoy* open = WindowConvoy::Instance())
                QTest::mouseClick(open->PushCancel(), Qt::LeftButton);
            Settle();
            return message;
        };
    }

    // One field of the new-scenario dialog, opened once the scenario is quit, confirmed with Return.
    static Entry NewScenarioField(int field)
    {
        return [field](const QString* text) {
            Status::IsScenarioSaved = true;
            Testing::ChooseMenuItem(QStringLiteral("FileQuitScenario"));
            auto* dialog = Testing::OpenFromMenu<WindowNewScenario>(MainMenuBar::FileNewScenario);
            if (!dialog)
                return QStringLiteral("no new-scenario dialog");
            QLineEdit* fields[] = {dialog->TextYear(), dialog->TextMonth(),  dialog->TextDay(),
                                   dialog->TextHour(), dialog->TextMinute(), dialog->TextSecond()};
            if (text) {
                QTest::mouseClick(fields[field], Qt::LeftButton);
                TypeOver(fields[field], *text);
            }
            QTest::keyClick(fields[field], Qt::Key_Return);
            Settle();
            return QString();
        };
    }

    struct Way {
        const char* name;
        Entry enter;
        // Texts refused as a whole after a prefix that is taken (empty: the way writes nothing as it is typed
        // and refuses nothing it can hold).
        std::vector<const char*> refusedAfterPrefix;
    };

    // Every way a typed number enters the scenario, but the new scenario's.
    std::vector<Way> Ways()
    {
        const std::vector<const char*> numbers{"12345678", "1e300", "40x"};
        const std::vector<const char*> cells{"12x", "5e", "40x", "400x"};
        using E = Editors::WaypointColumn;
        return {
            {"X", PositionRow(false, 0), numbers},
            {"Y", PositionRow(false, 1), numbers},
            {"range in nmi", PositionRow(true, 0), numbers},
            {"range in yards", PositionRow(true, 1), {"40x", "1e300", "9999999999"}},
            {"range in meters", PositionRow(true, 2), {"40x", "1e300", "9999999999"}},
            // The bearing and the number take only what their masks let through: nothing they show is refused.
            {"bearing", PositionRow(true, -1), {}},
            {"number", TextField(ship, "ContainerIdClass1", "TextNumber"), {}},
            {"movement range", TextField(ship, "ContainerMovement1", "TextRange"), numbers},
            {"altitude", TextField(bandit, "ContainerAltitude1", "TextAltitude"), numbers},
            {"subsurface depth", TextField(boat, "ContainerDepth1", "TextDepth"), numbers},
            {"sonobuoy depth", TextField(buoy, "ContainerDepth1", "TextDepth"), {"12345678", "40.5", "1e300"}},
            {"sensor minimum range", ListCell("ContainerSensors1", 0, 2), cells},
            {"sensor maximum range", ListCell("ContainerSensors1", 0, 3), cells},
            {"sensor start angle", ListCell("ContainerSensors1", 0, 4), cells},
            {"sensor arc angle", ListCell("ContainerSensors1", 0, 5), cells},
            {"weapon minimum range", ListCell("ContainerWeapons1", 0, 2), cells},
            {"weapon maximum range", ListCell("ContainerWeapons1", 0, 3), cells},
            {"weapon start angle", ListCell("ContainerWeapons1", 0, 4), cells},
            {"weapon arc angle", ListCell("ContainerWeapons1", 0, 5), cells},
            {"beam width", ListCell("ContainerBearings1", 0, 4), {"400", "40x", "1e3"}},
            {"waypoint X", WaypointCell(ship, E::XColumn), numbers},
            {"waypoint Y", WaypointCell(ship, E::YColumn), numbers},
            {"waypoint distance", WaypointCell(ship, E::DistanceColumn), numbers},
            {"waypoint course", WaypointCell(ship, E::CourseColumn), {"40x", "12e"}},
            {"waypoint speed", WaypointCell(ship, E::SpeedColumn), numbers},
            {"waypoint assigned altitude", WaypointCell(jet, E::AssignedColumn), numbers},
            {"waypoint ascent", WaypointCell(jet, E::AscentColumn), numbers},
            {"waypoint assigned depth", WaypointCell(boat, E::AssignedColumn), numbers},
            {"waypoint descent", WaypointCell(boat, E::DescentColumn), numbers},
            {"station bearing", StationCell(3), {"40x", "12e"}},
            {"station distance", StationCell(4), {"1e9", "40x", "12345678"}},
            {"convoy columns", ConvoyField(0), {"2x", "1e300", "2.5"}},
            {"convoy rows", ConvoyField(1), {"2x", "1e300", "2.5"}},
            {"convoy column spacing", ConvoyField(2), {"500x", "1e300", "500.5"}},
            {"convoy row spacing", ConvoyField(3), {"500x", "1e300", "500.5"}},
            {"convoy course", ConvoyField(4), {"90x", "1e300", "90.5"}},
            {"convoy speed", ConvoyField(5), {"8x", "1e300", "8.5"}},
        };
    }

    std::shared_ptr<Unit::CSurfaceUnit> ship, wing;
    std::shared_ptr<Unit::CAirUnit> jet, bandit;
    std::shared_ptr<Unit::CSubsurfaceUnit> boat;
    std::shared_ptr<Unit::CSonobuoy> buoy;
};

TEST_F(TypedEntriesUi, ARefusedTextAfterATakenPrefixChangesNothingAndSaysWhy)
{
    for (const Way& way : Ways())
        for (const char* typed : way.refusedAfterPrefix) {
            SCOPED_TRACE(std::string(way.name) + " \"" + typed + '"');
            // A pass through the field first: what opening and closing alone may settle is in the file before.
            EXPECT_EQ(way.enter(nullptr), QString());
            const QByteArray before = SavedText();
            ASSERT_FALSE(before.isEmpty());
            const QString text = QString::fromLatin1(typed);
            const QString note = way.enter(&text);
            EXPECT_FALSE(note.isEmpty()) << "the refusal is told";
            EXPECT_FALSE(note.startsWith(QStringLiteral("no "))) << note.toStdString();
            EXPECT_EQ(SavedText(), before);
        }
}

TEST_F(TypedEntriesUi, AValueTheFilesCannotHoldLeavesTheScenarioSaveable)
{
    std::vector<Way> ways = Ways();
    const char* const dates[] = {"year", "month", "day", "hour", "minute", "second"};
    for (int field = 0; field < 6; ++field)
        ways.push_back({dates[field], NewScenarioField(field), {}});
    for (const Way& way : ways)
        for (const char* typed : {"1e16", "1e300", "-1e300", "9223372036854775807", "-9223372036854775808"}) {
            SCOPED_TRACE(std::string(way.name) + " \"" + typed + '"');
            const QString text = QString::fromLatin1(typed);
            const QString note = way.enter(&text);
            EXPECT_FALSE(note.startsWith(QStringLiteral("no "))) << note.toStdString();
            ASSERT_FALSE(SavedText().isEmpty()) << "the scenario still saves";
        }
}

} // namespace
