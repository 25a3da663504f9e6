// The Sensors and Weapons tabs on the real widgets: the table as the unit's arcs fill it, the buttons, the check
// cells, typing into the text cells, the colour picker, dragging a weapon row, the access rule (which the active
// sensor panel shares), and a unit that left the scenario under its open editor.
#include "ControlWalk.h"
#include "SensorPanelsFixture.h"
#include "TestMainCommon.h"
#include "editors/ArcRows.h"
#include "ui/editors/ActiveSensorPanel.h"
#include "ui/editors/ArcPanel.h"
#include "ui/editors/ArcTableView.h"
#include "ui/main/CanvasMap.h"

#include <QHeaderView>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Editors::ArcPanelRow;
using Editors::SensorArcRow;
using Editors::WeaponArcRow;
using Game::Display::Colors::Color;
using Game::RangeGraphics::CArc;
using Game::Unit::Kind;
using Game::UnitPtr;

// Column numbers in the order of the headings, from Visible as 0 to Filled as 7. It is a plain
// enum so that the names pass as int, and the loops from Name to Span rely on the five text
// columns standing side by side.
enum Col { Visible, Name, Min, Max, Start, Span, Colour, Filled };

// Runs the same checks over the sensor and the weapon panel by taking an ArcPanelRow, which names
// the unit's arc list and how its panel differs. ShipWith fills that list, Open puts the panel on
// screen and sets panel and list, and the tests then compare the arcs with the cells. Helpers that
// read the table need Open first. Cases end with host.reset(), and the next Open sets both
// pointers afresh.
class ArcPanelTest : public Testing::SensorPanelsTest {
protected:
    // A surface ship whose list of the row holds arcs labelled by the letters, each in its own colour.
    UnitPtr ShipWith(const ArcPanelRow& row, const char* labels, const char* side = "Blue")
    {
        // The unit is a surface ship in every case, whichever arc list is filled; side matters to
        // the access test.
        const UnitPtr unit = AddSelected(Kind::Surface, {.Side = side});
        // Tests name these colours by position: the first arc is Rgb(0, 128, 0), the second Rgb(0,
        // 0, 255).
        const Color colours[] = {Color::Rgb(0, 128, 0), Color::Rgb(0, 0, 255), Color::Rgb(128, 0, 128),
                                 Color::Rgb(255, 128, 0)};
        int i = 0;
        // One arc per letter, in the order given, so "CBA" puts C in row 0 and A in row 2. An
        // empty string leaves the list empty.
        for (const char* c = labels; *c; ++c) {
            auto arc = std::make_shared<CArc>();
            arc->Label = QString(QChar::fromLatin1(*c));
            // The index wraps after four, so a fifth arc would take the first colour again.
            arc->ArcColor = colours[i++ % 4];
            (unit.get()->*row.arcs).push_back(arc);
        }
        return unit;
    }
    // Keeps the panel and its list in the fixture, so that the helpers and the test body look at
    // the table opened last.
    ArcPanel* Open(const UnitPtr& unit, const ArcPanelRow& row)
    {
        panel = OpenPanel<ArcPanel>(unit, row);
        list = panel->ListboxArcs();
        return panel;
    }
    // The order of the arcs as the unit holds them. Set beside RowLabels, it shows whether the
    // data and the table agree after a deletion or a drag.
    static QString Labels(const Game::Unit::CUnit& unit, const ArcPanelRow& row)
    {
        QString labels;
        for (const auto& arc : unit.*row.arcs)
            labels += arc->Label;
        return labels;
    }
    // The same string read from the Name cells, so it tells what the table shows rather than what
    // the unit holds.
    QString RowLabels() const
    {
        QString labels;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            labels += CellText(list, r, Name);
        return labels;
    }

    // Both are null until Open has run.
    ArcPanel* panel = nullptr;
    ArcTableView* list = nullptr;
};

TEST_F(ArcPanelTest, BothPanelsStandAsDesigned)
{
    const struct {
        const ArcPanelRow& row;
        const char* name;
        const char* add;
        const char* remove;
        // Compared where the row does not have lastColumnFills set. The first seven columns take
        // 50 + 170 + 4 x 80 + 50 = 590, so a list 659 wide with 2 for its frame has 67 left.
        int filledWidth;
        const char* tooltip;
        std::vector<const char*> tabs;
    } cases[] = {
        {SensorArcRow(), "ContainerSensors1", "Add Sensor", "Delete Sensor", 50, "",
         {"PushAdd", "PushDelete", "ListboxArcs"}},
        {WeaponArcRow(), "ContainerWeapons1", "Add Weapon", "Delete Weapon", 659 - 590 - 2, // the frame's
         "Reorder the weapons by dragging the Visible cell", {"ListboxArcs", "PushAdd", "PushDelete"}},
    };
    // Seven widths for eight columns: the last one depends on the row and is checked apart.
    const int widths[] = {50, 170, 80, 80, 80, 80, 50};
    const QStringList headings{"Visible", "Name", "Min (nmi)", "Max (nmi)", "Start Angle", "Arc Angle", "Color",
                               "Filled"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(ShipWith(c.row, "AB"), c.row);
        EXPECT_EQ(panel->objectName(), c.name);
        EXPECT_EQ(panel->size(), QSize(699, 320));
        EXPECT_EQ(list->geometry(), QRect(20, 20, 659, 246));
        EXPECT_EQ(panel->PushAdd()->geometry(), QRect(20, 278, 110, 22));
        EXPECT_EQ(panel->PushDelete()->geometry(), QRect(142, 278, 110, 22));
        EXPECT_EQ(panel->PushAdd()->text(), c.add);
        EXPECT_EQ(panel->PushDelete()->text(), c.remove);
        EXPECT_EQ(list->toolTip(), c.tooltip);
        EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QStringList seen;
        for (int column = 0; column < 8; ++column) {
            seen << list->model()->headerData(column, Qt::Horizontal).toString();
            // Keeps column 7 from reading past the end of widths.
            if (column < 7) {
                EXPECT_EQ(list->columnWidth(column), widths[column]) << column;
            }
        }
        EXPECT_EQ(seen, headings);
        if (c.row.lastColumnFills) {
            // The scroll bar that is always on may take part of the remaining room, and its width
            // depends on the style, so a lower bound is all that is asked.
            EXPECT_GT(list->columnWidth(Filled), 50) << "the rest of the width";
        } else {
            EXPECT_EQ(list->columnWidth(Filled), c.filledWidth);
        }
        // -1 stands for no row, so opening a panel selects nothing.
        EXPECT_EQ(list->SelectedRow(), -1);

        // The two panels start their tab order in different places, the sensors on the Add button
        // and the weapons on the list, so the walk begins at the first name of the case.
        QWidget* first = panel->findChild<QWidget*>(QString::fromLatin1(c.tabs.front()));
        EXPECT_EQ(Testing::WalkTabs(first, c.tabs.size()), Testing::Names(c.tabs));

        list->SelectRow(0);
        panel->grab().save(Testing::PictureFile(QString::fromLatin1(c.name) + QStringLiteral(".png")));
        host.reset();
    }
}

TEST_F(ArcPanelTest, TheTableShowsEveryArcInItsFormsAndNeverSorts)
{
    // German writes a decimal comma, which tells the forms apart. Ranges follow the locale in both
    // panels, as in "12,5". A sensor's angles keep the point and their digits, "3.14159", while a
    // weapon's take the comma and one decimal, "3,1".
    QLocale::setDefault(QLocale(QLocale::German));
    const struct {
        const ArcPanelRow& row;
        QStringList cells; // columns 1 to 5 of the second row
    } cases[] = {
        {SensorArcRow(), {"B", "0,5", "12,5", "22.5", "3.14159"}},
        {WeaponArcRow(), {"B", "0,5", "12,5", "22,5", "3,1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.className);
        // The labels run backwards, so a table that sorted by name would show "ABC" and fail.
        const UnitPtr unit = ShipWith(c.row, "CBA");
        CArc& b = *(unit.get()->*c.row.arcs)[1];
        b.MinRange = 0.5;
        b.MaxRange = 12.5;
        b.StartAngle = 22.5;
        b.ArcAngle = 3.14159;
        b.IsVisible = true;
        b.PositionTimeEnd = Testing::At("2024-05-06 11:00:00"); // ended: listed all the same
        (unit.get()->*c.row.arcs)[2]->IsFilled = true;
        Testing::SignalRecorder recorder;
        Open(unit, c.row);

        ASSERT_EQ(list->model()->rowCount(), 3);
        QStringList cells;
        for (int column = Name; column <= Span; ++column)
            cells << CellText(list, 1, column);
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(CellText(list, 1, Colour), "");
        // The second arc is visible and not filled, the third filled and not visible. With
        // opposite values, a mix-up of the two columns cannot pass.
        EXPECT_TRUE(Checked(list, 1, Visible) && !Checked(list, 1, Filled));
        EXPECT_TRUE(!Checked(list, 2, Visible) && Checked(list, 2, Filled));
        // The Colour cell holds no text, so its colour is taken from how the cell looks; these are
        // the first two colours ShipWith hands out.
        EXPECT_EQ(SeenAt(list, 0, Colour), QColor(0, 128, 0));
        EXPECT_EQ(SeenAt(list, 1, Colour), QColor(0, 0, 255));

        // Sent to the header's viewport, which is what receives mouse events, 20 pixels into the
        // Name heading.
        QTest::mouseClick(list->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(list->columnViewportPosition(Name) + 20, 8));
        EXPECT_EQ(RowLabels(), "CBA") << "a heading click leaves the order";
        EXPECT_TRUE(recorder.changes.empty()) << "opening writes nothing";
        host.reset();
    }
}

TEST_F(ArcPanelTest, AddingAndDeletingArcs)
{
    const struct {
        const ArcPanelRow& row;
        QStringList added; // columns 1 to 5 of an added row
        QColor colour;
    } cases[] = {
        {SensorArcRow(), {"New Sensor", "0", "50", "0", "0"}, QColor(255, 255, 0)},
        {WeaponArcRow(), {"New Weapon", "0", "50", "210", "300"}, QColor(255, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.className);
        // No arcs to begin with, so the rows counted below can only come from the Add button.
        const UnitPtr unit = ShipWith(c.row, "");
        Open(unit, c.row);
        Testing::SignalRecorder recorder;

        QTest::mouseClick(panel->PushDelete(), Qt::LeftButton);
        EXPECT_TRUE(recorder.changes.empty()) << "no row selected: nothing deleted";
        QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
        // A second add tells "the added row" from "the first row": where the row selects what it
        // adds, the selection has to stand on 1 and not on 0.
        QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);

        EXPECT_EQ(recorder.Count("UnitChanged"), 2);
        EXPECT_FALSE(Game::Status::IsScenarioSaved);
        ASSERT_EQ((unit.get()->*c.row.arcs).size(), 2u);
        ASSERT_EQ(list->model()->rowCount(), 2);
        QStringList cells;
        for (int column = Name; column <= Span; ++column)
            cells << CellText(list, 1, column);
        EXPECT_EQ(cells, c.added);
        EXPECT_FALSE(Checked(list, 1, Visible) || Checked(list, 1, Filled));
        EXPECT_EQ(SeenAt(list, 1, Colour), c.colour);
        EXPECT_EQ(list->SelectedRow(), c.row.selectsAdded ? 1 : -1);

        (unit.get()->*c.row.arcs)[0]->Label = QStringLiteral("first");
        list->SelectRow(1);
        QTest::mouseClick(panel->PushDelete(), Qt::LeftButton);
        EXPECT_EQ(Labels(*unit, c.row), "first");
        // The label was changed on the arc itself, without a word to the table, so the table must
        // have read it from the arc since.
        EXPECT_EQ(RowLabels(), "first");
        // Two adds and one deletion; the press on Delete with no row selected added nothing.
        EXPECT_EQ(recorder.Count("UnitChanged"), 3);
        host.reset();
    }
}

TEST_F(ArcPanelTest, CheckCellsFlipTheirFlagOncePerPressOrSpace)
{
    const struct {
        const ArcPanelRow& row;
        int column;
        bool CArc::* flag;
        bool onTheBox; // where a click toggles it: the list's box, or anywhere in the cell
    } cases[] = {
        {SensorArcRow(), Visible, &CArc::IsVisible, false},
        {SensorArcRow(), Filled, &CArc::IsFilled, false},
        {WeaponArcRow(), Visible, &CArc::IsVisible, true},
        {WeaponArcRow(), Filled, &CArc::IsFilled, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.className) + (c.column == Visible ? " Visible" : " Filled"));
        const UnitPtr unit = ShipWith(c.row, "ABC");
        // A reference to the unit's own arc, so the checks below read what was really written.
        const CArc& b = *(unit.get()->*c.row.arcs)[1];
        Open(unit, c.row);
        Testing::PaintCounter map(WindowMain::Get().Canvas());
        // Lets paints left over from opening run out before the count is zeroed, so that what is
        // counted next belongs to the click.
        QApplication::processEvents();
        map.paints = 0;
        Testing::SignalRecorder recorder;
        // The weapon list toggles on its box, the sensor list anywhere in the cell, so each is
        // pressed at the place that tests it.
        const QPoint at = c.onTheBox ? CheckBox(list, 1, c.column) : CellCentre(list, 1, c.column);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
        EXPECT_TRUE(b.*c.flag);
        EXPECT_TRUE(Checked(list, 1, c.column));
        EXPECT_EQ(list->SelectedRow(), 1);
        EXPECT_EQ(recorder.Count("UnitChanged"), 1);
        EXPECT_EQ(map.paints, 1) << "the map follows the announcement";

        // The same spot again has to undo the first press.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(b.*c.flag);
        EXPECT_FALSE(Checked(list, 1, c.column));

        // Space carries no position, so it acts on the cell the presses left current.
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_TRUE(b.*c.flag) << "Space does what a press does";
        EXPECT_TRUE(Checked(list, 1, c.column));
        // Three flips, three announcements: a flip stored twice, or announced twice, would show
        // here.
        EXPECT_EQ(recorder.Count("UnitChanged"), 3);
        const auto& arcs = unit.get()->*c.row.arcs;
        // The rows above and below keep their flags, so the flip went to the pressed row alone.
        EXPECT_FALSE(arcs[0].get()->*c.flag || arcs[2].get()->*c.flag);
        host.reset();
    }
}

TEST_F(ArcPanelTest, TextCellsWriteAsTheyAreTypedAndShowTheStoredValueAfterwards)
{
    const struct {
        const char* what;
        const ArcPanelRow& row;
        int column;
        const char* typed;
        double CArc::* field; // nullptr: the label
        // Can differ from what the cell shows: a weapon's 22.54 is stored whole and shown as
        // "22.5". Values out of range are brought to the nearest limit, so "400" for a start
        // stores 360 and "-5" for a minimum stores 0.
        double value;         // after the typing
        const char* shown;    // once the editing has ended
    } cases[] = {
        {"a negative minimum", SensorArcRow(), Min, "-5", &CArc::MinRange, 0, "0"},
        {"a maximum", SensorArcRow(), Max, "12.5", &CArc::MaxRange, 12.5, "12.5"},
        {"an emptied maximum", SensorArcRow(), Max, "", &CArc::MaxRange, 50, "50"},
        {"a non-number", SensorArcRow(), Max, "far", &CArc::MaxRange, 50, "50"},
        {"nan", SensorArcRow(), Max, "nan", &CArc::MaxRange, 50, "50"},
        {"a start beyond 360", SensorArcRow(), Start, "400", &CArc::StartAngle, 360, "360"},
        {"a negative arc", WeaponArcRow(), Span, "-1", &CArc::ArcAngle, 0, "0"},
        {"a weapon's fraction", WeaponArcRow(), Start, "22.54", &CArc::StartAngle, 22.54, "22.5"},
        {"a minimum over the maximum", WeaponArcRow(), Min, "30", &CArc::MinRange, 30, "30"},
        {"a name", SensorArcRow(), Name, "Type 992", nullptr, 0, "Type 992"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitPtr unit = ShipWith(c.row, "AB");
        CArc& a = *(unit.get()->*c.row.arcs)[0];
        Open(unit, c.row);
        Testing::SignalRecorder recorder;

        // The editor comes back still open, which lets the value stored during typing be checked
        // apart from what Return does.
        QLineEdit* editor = TypeIntoCell(list, 0, c.column, QString::fromLatin1(c.typed));
        ASSERT_NE(editor, nullptr);
        if (c.field) {
            EXPECT_EQ(a.*c.field, c.value);
        } else {
            EXPECT_EQ(a.Label, c.typed);
            // "Type 992" has eight characters, so eight announcements.
            EXPECT_EQ(recorder.Count("UnitChanged"), int(strlen(c.typed))) << "each keystroke, at once";
        }
        // With "400" typed as a start, the arc already holds 360 while the editor still reads
        // "400"; correcting the text earlier would disturb the typing.
        EXPECT_EQ(editor->text(), c.typed) << "the cell keeps the typing while it lasts";
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegates handle Return through a queued call, so the editor is gone only
        // after events have run.
        QApplication::processEvents();
        EXPECT_EQ(CellEditor(list), nullptr);
        EXPECT_EQ(CellText(list, 0, c.column), c.shown);
        // Looks at the last letter because the name case changes the first label, which makes the
        // string "Type 992B".
        EXPECT_EQ(Labels(*unit, c.row).right(1), "B") << "the second arc untouched";
        EXPECT_EQ(a.Tag, "");
        // An edit here leaves the arc without a start or an end time: it is changed in place and
        // not split by time.
        EXPECT_FALSE(a.PositionTimeStart || a.PositionTimeEnd);
        host.reset();
    }
}

TEST_F(ArcPanelTest, RetypingAShownValueOrEscapingKeepsTheStoredValue)
{
    QLocale::setDefault(QLocale(QLocale::German));
    const UnitPtr unit = ShipWith(SensorArcRow(), "A");
    CArc& a = *unit->SensorArray[0];
    // More digits than the cell shows: under this locale the cell has "3,14".
    a.MaxRange = 3.14159;
    a.StartAngle = 22.5;
    Open(unit, SensorArcRow());

    QLineEdit* editor = TypeIntoCell(list, 0, Max, QStringLiteral("3,14"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    // Reading the typed text as a new value would cut 3.14159 down to 3.14 for someone who changed
    // nothing.
    EXPECT_EQ(a.MaxRange, 3.14159) << "the shown form stands for the value";
    editor = TypeIntoCell(list, 0, Start, QStringLiteral("22.5"));
    ASSERT_NE(editor, nullptr);
    // Tab is another way out of the cell, beside the Return used above.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(a.StartAngle, 22.5) << "angles read with a point in every locale";

    editor = TypeIntoCell(list, 0, Max, QStringLiteral("7"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(a.MaxRange, 7);
    // Escape closes an editor without handing over its text, but the 7 was stored at its keystroke
    // and stays.
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(CellText(list, 0, Max), "7") << "what was typed was stored; the cell shows it";
}

TEST_F(ArcPanelTest, TheColourPickerSetsTheArcOfTheRowReleasedOn)
{
    const struct {
        const ArcPanelRow& row;
        // The colour the picker opens on. It is fixed for each panel and is not the arc's own,
        // which for the second row is blue.
        QColor start;
        // Whether a press on the Colour cell selects its row.
        bool selects;
    } cases[] = {
        {SensorArcRow(), Qt::black, false},
        {WeaponArcRow(), Qt::white, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.className);
        const UnitPtr unit = ShipWith(c.row, "ABC");
        const auto& arcs = unit.get()->*c.row.arcs;
        Open(unit, c.row);
        // Another row than the one pressed next, so that a press which selects can be told from
        // one that does not.
        list->SelectRow(2);
        Testing::SignalRecorder recorder;
        Testing::PickerSeen seen;

        // Set up before the click, because the dialog opens and is answered within the mouse
        // release; a later line would come too late.
        Testing::AnswerColorDialog(QColor(255, 0, 0), &seen);
        // Press and release are sent apart to show that the row is selected at the press, before
        // the picker has opened.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 1, Colour));
        EXPECT_EQ(list->SelectedRow(), c.selects ? 1 : 2);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 1, Colour));
        QApplication::processEvents();

        EXPECT_EQ(seen.opened, 1);
        EXPECT_EQ(seen.title, "Select Arc Color");
        EXPECT_EQ(seen.initial, c.start);
        EXPECT_EQ(arcs[1]->ArcColor, Color::Rgb(255, 0, 0));
        EXPECT_EQ(SeenAt(list, 1, Colour), QColor(255, 0, 0));
        EXPECT_EQ(recorder.Count("UnitChanged"), 1);

        // An invalid colour is how Qt's colour dialog reports a cancel. The picker opens, the arc
        // keeps its colour and nothing is announced.
        Testing::AnswerColorDialog(QColor(), &seen);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 0, Colour));
        EXPECT_EQ(seen.opened, 2);
        EXPECT_EQ(arcs[0]->ArcColor, Color::Rgb(0, 128, 0)) << "cancelled";

        // Pressed on one row, released on another: the release's row.
        Testing::AnswerColorDialog(QColor(0, 255, 255), &seen);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 0, Colour));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 2, Colour));
        EXPECT_EQ(arcs[2]->ArcColor, Color::Rgb(0, 255, 255));
        EXPECT_EQ(arcs[0]->ArcColor, Color::Rgb(0, 128, 0));

        // Below the last row: no arc, no picker.
        Testing::AnswerColorDialog(QColor(255, 255, 255), &seen, QDeadlineTimer(300));
        // Four pixels above the bottom of the viewport, which three rows do not reach.
        const QPoint below(CellCentre(list, 0, Colour).x(), list->viewport()->height() - 4);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        // Waits 400 ms, past the 300 ms the answer was given, so that a late picker would be seen
        // and no pending answer runs on into the next case.
        Testing::RunUntil([] { return false; }, 400);
        EXPECT_EQ(seen.opened, 3);
        // The two colours picked; the cancelled picker and the click below the rows add none.
        EXPECT_EQ(recorder.Count("UnitChanged"), 2);
        host.reset();
    }
}

TEST_F(ArcPanelTest, TheSelectedRowIsNotHighlighted)
{
    const UnitPtr unit = ShipWith(SensorArcRow(), "AB");
    Open(unit, SensorArcRow());
    // Sampled before the row is selected, to compare with afterwards.
    const QColor plain = SeenAt(list, 1, Name);
    // Pressed in Min, not in Name, so that the sampled cell is not the one the editor opens on.
    PressCell(list, 1, Min);
    QTest::keyClick(CellEditor(list), Qt::Key_Escape);
    EXPECT_EQ(list->SelectedRow(), 1);
    EXPECT_EQ(SeenAt(list, 1, Name), plain);
}

TEST_F(ArcPanelTest, AWeaponRowDraggedByItsCheckCellTakesItsArcAlong)
{
    const struct {
        const char* what;
        int from, to; // rows; -1: below the last row
        int by;       // the check column pressed
        const char* after;
    } cases[] = {
        {"first below the last", 0, -1, Visible, "BCA"},
        {"first onto the last", 0, 2, Visible, "BCA"},
        {"last onto the first", 2, 0, Filled, "CAB"},
        {"dropped where it was", 1, 1, Visible, "ABC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitPtr unit = ShipWith(WeaponArcRow(), "ABC");
        Open(unit, WeaponArcRow());
        // Keyed by label, so after a drag each name can be checked against the colour it had
        // before, wherever its row went.
        std::map<QString, QColor> colours;
        for (int r = 0; r < 3; ++r)
            colours[CellText(list, r, Name)] = SeenAt(list, r, Colour);
        Testing::SignalRecorder recorder;

        const QPoint from = CellCentre(list, c.from, c.by);
        // For -1 the target lies four pixels above the viewport's bottom, in the empty part under
        // the third row.
        const QPoint to = c.to < 0 ? QPoint(from.x(), list->viewport()->height() - 4) : CellCentre(list, c.to, c.by);
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, from);
        // The pointer travels in steps, a few pixels, halfway and then the target, so the list
        // sees movement between press and release.
        QTest::mouseMove(list->viewport(), from + QPoint(0, 3));
        QTest::mouseMove(list->viewport(), (from + to) / 2);
        QTest::mouseMove(list->viewport(), to);
        if (c.to < 0)
            panel->grab().save(Testing::PictureFile(QStringLiteral("ContainerWeapons1-dragged.png")));
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, to);
        QApplication::processEvents();

        // The dragged arc takes the target's place and the others close up: A from row 0 onto row
        // 2 gives "BCA", C from row 2 onto row 0 gives "CAB". A drop below the rows counts as the
        // end.
        EXPECT_EQ(Labels(*unit, WeaponArcRow()), c.after);
        EXPECT_EQ(RowLabels(), c.after);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(SeenAt(list, r, Colour), colours[CellText(list, r, Name)]) << r;
        // QByteArray compares the characters, where two const char pointers would compare
        // addresses.
        const bool moved = QByteArray(c.after) != "ABC";
        // A row dropped where it was changes nothing, so nothing is announced.
        EXPECT_EQ(recorder.Count("UnitChanged"), moved ? 1 : 0);
        for (const auto& arc : unit->WeaponArray)
            EXPECT_FALSE(arc->IsVisible || arc->IsFilled) << "a drag toggles no box";
        host.reset();
    }

    // The sensor list shares the widget, so the same gesture is tried there to show that its order
    // stays.
    const UnitPtr sensors = ShipWith(SensorArcRow(), "ABC");
    Open(sensors, SensorArcRow());
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 0, Visible));
    QTest::mouseMove(list->viewport(), CellCentre(list, 2, Visible));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 2, Visible));
    EXPECT_EQ(Labels(*sensors, SensorArcRow()), "ABC") << "sensor rows do not move";
}

TEST_F(ArcPanelTest, APlayerKeepsTheOwnUnitsArcsAndEmittersAndSeesNoOtherSides)
{
    const struct {
        const char* file;
        const char* unit;
        // A referee's file shows any side here, a player's file just its own. The last case has
        // "red" against "Red": the sides are compared without regard to case.
        bool shown;
    } cases[] = {
        {"Referee", "Red", true},  {"Blue", "Blue", true},     {"Blue", "Red", false},
        {"Blue", "Neutral", false}, {"Red", "Unknown", false}, {"Red", "red", true},
    };
    for (const auto& c : cases) {
        // Set before the panels open, as it decides what they show.
        Game::Status::PlayerSide = QString::fromLatin1(c.file);
        for (const ArcPanelRow* row : {&SensorArcRow(), &WeaponArcRow()}) {
            SCOPED_TRACE(std::string(row->className) + ", " + c.file + " file, " + c.unit + " unit");
            const UnitPtr unit = ShipWith(*row, "A", c.unit);
            Open(unit, *row);
            EXPECT_EQ(panel->isVisible(), c.shown);
            if (c.shown) {
                EXPECT_TRUE(panel->isEnabled());
                QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
                // For these panels shown means editable, to a player too: one arc before the press
                // on Add, two after.
                EXPECT_EQ((unit.get()->*row->arcs).size(), 2u);
            }
            // Counted against the unit's own list, so it holds for one arc in a hidden panel as
            // for two after the add.
            EXPECT_EQ(list->model()->rowCount(), int((unit.get()->*row->arcs).size())) << "filled all the same";
            host.reset();
        }
        SCOPED_TRACE(std::string("active sensors, ") + c.file + " file, " + c.unit + " unit");
        // No arcs are needed; a surface ship is used because its panel has the radar box.
        const UnitPtr unit = ShipWith(SensorArcRow(), "", c.unit);
        auto* emitters = OpenPanel<ActiveSensorPanel>(unit);
        EXPECT_EQ(emitters->isVisible(), c.shown) << "no enemy's emitter state for a player";
        if (c.shown) {
            QTest::mouseClick(emitters->CheckRadar(), Qt::LeftButton);
            EXPECT_TRUE(unit->IsActiveRadar);
        }
        host.reset();
    }
}

TEST_F(ArcPanelTest, NothingReachesAUnitThatLeftTheScenario)
{
    for (const auto& c : Testing::WaysOut()) {
        SCOPED_TRACE(c.what);
        const UnitPtr unit = ShipWith(WeaponArcRow(), "AB");
        Open(unit, WeaponArcRow());
        // The X replaces the label A while the unit is still there, and the editor is left open as
        // the unit leaves.
        QLineEdit* editor = TypeIntoCell(list, 0, Name, QStringLiteral("X"));
        ASSERT_NE(editor, nullptr);
        c.leave(unit);
        QApplication::processEvents();
        Testing::SignalRecorder recorder;

        // From here on, each way of writing is tried in turn: the open editor, a check box,
        // Delete, Add and the colour picker.
        QTest::keyClicks(editor, QStringLiteral("YZ"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CheckBox(list, 1, Visible));
        list->SelectRow(1);
        QTest::mouseClick(panel->PushDelete(), Qt::LeftButton);
        QTest::mouseClick(panel->PushAdd(), Qt::LeftButton);
        Testing::PickerSeen seen;
        Testing::AnswerColorDialog(QColor(255, 0, 0), &seen, QDeadlineTimer(300));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellCentre(list, 1, Colour));
        Testing::RunUntil([] { return false; }, 400);
        // Closing with the panel still open is one more moment at which a pending edit could be
        // written.
        host->Close();

        // X was typed in time and stays, YZ came too late. B still standing last shows that
        // neither Delete nor Add got through.
        EXPECT_EQ(Labels(*unit, WeaponArcRow()), "XB");
        EXPECT_FALSE(unit->WeaponArray[1]->IsVisible);
        EXPECT_EQ(seen.opened, 0);
        EXPECT_TRUE(recorder.changes.empty()) << recorder.Names().join(u' ').toStdString();
        host.reset();
        Game::Status::IsScenarioLoaded = true;
    }
}

} // namespace
