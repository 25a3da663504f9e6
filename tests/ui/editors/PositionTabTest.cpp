// Editing a unit on its Position tab, on the real widgets: the X and Y cells, the range rows that convert as they
// are typed, Calc Position from a picked unit, and the range, altitude and depth fields with their patterns in
// English and German, the access rule and the waypoint lock; bad input refused with a note; nothing written by a
// mere pass, nor to a unit that left the scenario.
#include "PositionTabFixture.h"
#include "TestMainCommon.h"

#include "movement/UnitRemoval.h"
#include "scenario/ScenarioContent.h"
#include "shell/LogCapture.h"
#include "ui/main/CanvasMap.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Editors::MotionField;
using Game::Unit::Kind;
using Game::UnitPtr;

// The kind must be a movable one: AsMovable's result is dereferenced here without a test, whereas
// Of and WithMotion test it because they take units of other kinds too.
Game::Unit::CMovableUnit& Movable(const UnitPtr& unit)
{
    return *Game::Unit::AsMovable(unit.get());
}

// What the tab can change of a unit.
struct Snapshot {
    // A field the unit's kind lacks stays 0 on both sides of a comparison, so one snapshot type
    // serves a land unit, an aircraft, a boat and a buoy alike.
    QPointF at;
    double range = 0, altitude = 0, depth = 0;
    // The coordinates are compared one by one because QPointF's own == is a fuzzy comparison and
    // would let a tiny change of the location pass as none.
    bool operator==(const Snapshot& o) const
    {
        // Exact: a pass that rounds a value is the fault looked for.
        return at.x() == o.at.x() && at.y() == o.at.y() && range == o.range && altitude == o.altitude &&
               depth == o.depth;
    }
};

// Reads the unit through a chain of independent casts, not else branches: an air or subsurface
// unit is movable as well and must give both its range and its own field.
Snapshot Of(const UnitPtr& unit)
{
    Snapshot s{unit->Location};
    if (auto* movable = Game::Unit::AsMovable(unit.get()))
        s.range = movable->Range;
    if (auto* air = dynamic_cast<Game::Unit::CAirUnit*>(unit.get()))
        s.altitude = air->Altitude;
    if (auto* boat = dynamic_cast<Game::Unit::CSubsurfaceUnit*>(unit.get()))
        s.depth = boat->Depth;
    // Boat and buoy share the depth member. The buoy's value is converted to double for it.
    if (auto* buoy = dynamic_cast<Game::Unit::CSonobuoy*>(unit.get()))
        s.depth = double(buoy->Depth);
    return s;
}

// The unit with a range of 12.34, an altitude of 12345.6 and a depth of 35.25 (a sonobuoy's 150), as it has them.
UnitPtr WithMotion(const UnitPtr& unit)
{
    // The unit is changed in place and handed back, so the call can wrap AddSelected. The range
    // and altitude are picked to differ from their shown text: 12.34 shows as 12.3 and 12345.6 as
    // 12,346, so a field that writes its text back without an edit changes the stored number.
    if (auto* movable = Game::Unit::AsMovable(unit.get()))
        movable->Range = 12.34;
    if (auto* air = dynamic_cast<Game::Unit::CAirUnit*>(unit.get()))
        air->Altitude = 12345.6;
    if (auto* boat = dynamic_cast<Game::Unit::CSubsurfaceUnit*>(unit.get()))
        boat->Depth = 35.25;
    if (auto* buoy = dynamic_cast<Game::Unit::CSonobuoy*>(unit.get()))
        buoy->Depth = 150;
    return unit;
}

// Takes the name of the fixture it derives from, which the unnamed namespace and the Testing
// qualifier keep apart. The TEST_F cases below run on this one.
class PositionTabTest : public Testing::PositionTabTest {
protected:
    // Puts a reference point straight into the scenario's unit list without selecting it, so the
    // unit being edited stays the selected one. The tests call it before OpenPosition, so the
    // picker has the point from the start. Two points may carry the same track number, and
    // PickReference then takes the first entry that matches.
    UnitPtr Reference(QPointF at, std::int64_t track, const char* name = "Ref")
    {
        UnitPtr unit = Game::Unit::MakeUnit(Kind::ReferencePoint);
        unit->Location = at;
        unit->TrackNumber = track;
        unit->Name = QString::fromLatin1(name);
        Game::UnitArray.push_back(unit);
        return unit;
    }
    // The events are processed after the click so that paints it has queued are done before a
    // caller compares its paint count.
    void Calc()
    {
        QTest::mouseClick(position->PushCalcPosition(), Qt::LeftButton);
        QApplication::processEvents();
    }
    // The rows are the same distance in nautical miles, yards and meters, in that order: 1 nmi
    // reads 1, 2,025.37 and 1,852.
    QStringList RangeRows() const
    {
        return {position->ListboxRange()->Value(0), position->ListboxRange()->Value(1),
                position->ListboxRange()->Value(2)};
    }
};

TEST_F(PositionTabTest, ACellOpensOnItsValueAndWritesXOrYOnItsEnd)
{
    const UnitPtr unit = AddSelected(Kind::Surface, {.At = QPointF(12.5, -3)});
    OpenPosition(unit);
    CellList* list = position->ListboxPosition();
    // Column 0 holds the labels and column 1 the values, which is the column TypeIntoCell clicks.
    // The recorder starts after this click, so the list of changes begins with the first edit.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(0, 0).center());
    EXPECT_EQ(list->Editor(), nullptr) << "a label cell only selects its row";
    EXPECT_EQ(list->currentIndex().row(), 0);
    Testing::SignalRecorder recorder;

    TypeIntoCell(list, 0, QStringLiteral("15.25"));
    QApplication::processEvents();

    EXPECT_EQ(unit->Location, QPointF(15.25, -3));
    EXPECT_EQ(list->Value(0), "15.25");
    EXPECT_EQ(recorder.Names(), QStringList{"UnitChanged"});
    EXPECT_TRUE(SelectedUnitLines().contains("X: 15.25")) << SelectedUnitLines().join(u'|').toStdString();

    // Tab in an open cell goes on to the next one, and from the last out of the list.
    TypeIntoCell(list, 0, QStringLiteral("16"), false);
    // Tab ends the edit of X, which stores 16, and opens Y in the same stroke.
    QTest::keyClick(list->Editor(), Qt::Key_Tab);
    ASSERT_NE(list->Editor(), nullptr);
    EXPECT_EQ(list->currentIndex().row(), 1);
    // Nothing is selected or cleared by the test first. Y can come out as -4 only if the cell that
    // Tab opened lets the keys replace its old -3.
    QTest::keyClicks(list->Editor(), QStringLiteral("-4"));
    QTest::keyClick(list->Editor(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), position->PushCalcPosition());
    EXPECT_EQ(unit->Location, QPointF(16, -4));
    // One change for each cell that ended its edit: 15.25, then 16, then -4.
    EXPECT_EQ(recorder.Count("UnitChanged"), 3);
}

TEST_F(PositionTabTest, PatternsShowAndReadBackInTheUsersLocale)
{
    // A motion field stores its text when the focus leaves it, so typing alone would not reach the
    // unit.
    const auto type = [](QLineEdit* field, const char* text) {
        TypeInto(field, QString::fromUtf8(text));
        Leave();
    };
    // The table is built before any panel exists. Its entries are therefore lambdas that look the
    // widgets up when called, after OpenPosition has set position and motion for the case. The
    // shown texts pin down the patterns: up to three decimals for X and Y (1234.5678 gives
    // 1,234.568), one for the range and none for the altitude.
    const struct {
        QLocale::Language language;
        Kind kind;
        const char* what;
        std::function<QString()> shown;
        const char* text;
        std::function<void()> typeIn; // nullptr: nothing typed
        std::function<bool(const UnitPtr&)> stored;
    } cases[] = {
        {QLocale::English, Kind::Surface, "X", [this] { return position->ListboxPosition()->Value(0); },
         "1,234.568", [this] { TypeIntoCell(position->ListboxPosition(), 0, "2,345.5"); },
         [](const UnitPtr& u) { return u->Location.x() == 2345.5; }},
        {QLocale::German, Kind::Surface, "X", [this] { return position->ListboxPosition()->Value(0); },
         "1.234,568", [this] { TypeIntoCell(position->ListboxPosition(), 0, "2.345,5"); },
         [](const UnitPtr& u) { return u->Location.x() == 2345.5; }},
        {QLocale::German, Kind::Surface, "Y", [this] { return position->ListboxPosition()->Value(1); },
         "-0,25", [this] { TypeIntoCell(position->ListboxPosition(), 1, "15,25"); },
         [](const UnitPtr& u) { return u->Location.y() == 15.25; }},
        {QLocale::English, Kind::Vehicle, "range", [this] { return Motion(MotionField::Range)->Field()->text(); },
         "12.3", [&, this] { type(Motion(MotionField::Range)->Field(), "250.75"); },
         [](const UnitPtr& u) { return Movable(u).Range == 250.75; }},
        {QLocale::German, Kind::Vehicle, "range", [this] { return Motion(MotionField::Range)->Field()->text(); },
         "12,3", [&, this] { type(Motion(MotionField::Range)->Field(), "1,5"); },
         [](const UnitPtr& u) { return Movable(u).Range == 1.5; }},
        {QLocale::English, Kind::Air, "altitude", [this] { return Motion(MotionField::Altitude)->Field()->text(); },
         "12,346", [&, this] { type(Motion(MotionField::Altitude)->Field(), "1,500"); },
         [](const UnitPtr& u) { return static_cast<Game::Unit::CAirUnit&>(*u).Altitude == 1500; }},
        {QLocale::German, Kind::Air, "altitude", [this] { return Motion(MotionField::Altitude)->Field()->text(); },
         "12.346", [&, this] { type(Motion(MotionField::Altitude)->Field(), "1.500,5"); },
         [](const UnitPtr& u) { return static_cast<Game::Unit::CAirUnit&>(*u).Altitude == 1500.5; }},
        {QLocale::German, Kind::Subsurface, "depth", [this] { return Motion(MotionField::Depth)->Field()->text(); },
         "35,25", [&, this] { type(Motion(MotionField::Depth)->Field(), "12,5"); },
         [](const UnitPtr& u) { return static_cast<Game::Unit::CSubsurfaceUnit&>(*u).Depth == 12.5; }},
        {QLocale::English, Kind::Sonobuoy, "buoy depth", [this] { return Motion(MotionField::Depth)->Field()->text(); },
         "150", [&, this] { type(Motion(MotionField::Depth)->Field(), "200"); },
         [](const UnitPtr& u) { return static_cast<Game::Unit::CSonobuoy&>(*u).Depth == 200; }},
        {QLocale::German, Kind::Installation, "bearing", [this] { return position->TextBearing()->text(); },
         "0",
         [this] {
             // In German the comma is the decimal separator, so the point among the keys is
             // dropped and the others are kept. The bearing is an input to Calc Position and no
             // part of the unit, which is why the stored check of this case has nothing to
             // compare.
             TypeInto(position->TextBearing(), QStringLiteral("45.5,25"));
             EXPECT_EQ(position->TextBearing()->text(), "455,25") << "the locale's separator, and only it";
         },
         [](const UnitPtr&) { return true; }},
    };
    for (const auto& c : cases) {
        // The locale must be set before OpenPosition, since the texts are compared right after the
        // panels are built. The fixture's TearDown puts back the one from before the test.
        QLocale::setDefault(QLocale(c.language));
        SCOPED_TRACE(std::string(c.what) + " in " + QLocale().name().toStdString());
        const UnitPtr unit = WithMotion(AddSelected(c.kind, {.At = QPointF(1234.5678, -0.25)}));
        OpenPosition(unit);
        EXPECT_EQ(c.shown(), QString::fromUtf8(c.text));
        c.typeIn();
        QApplication::processEvents();
        EXPECT_TRUE(c.stored(unit));
        EXPECT_EQ(MessageOf(position), "");
        // OpenPosition builds its new host before it lets go of the old one, so without this two
        // editor windows would exist for a moment. After the reset, position and motion are not to
        // be used until the next OpenPosition sets them again.
        host.reset();
    }
}

TEST_F(PositionTabTest, RangeRowsConvertAsTheyAreTypedAndCalcUsesTheRangeAsTyped)
{
    // The conversions go through nautical miles: 100 yards are 100 / 2025.37 = 0.04937 nmi, shown
    // as 0.049, and 0.04937 * 1852 = 91.44 m. An empty row counts as a range of 0, which puts the
    // unit on the reference itself.
    const struct {
        int row;
        const char* typed;
        QStringList rows;
        double miles; // what Calc Position places the unit at, east of the reference
    } cases[] = {
        {0, "1", {"1", "2,025.37", "1,852"}, 1},
        {1, "100", {"0.049", "100", "91.44"}, 100 / 2025.37},
        {2, "1000", {"0.54", "1,093.612", "1000"}, 1000 / 1852.0},
        {2, "1,852", {"1", "2,025.37", "1,852"}, 1},
        {0, "", {"", "0", "0"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const UnitPtr reference = Reference(QPointF(0, 0), 4321);
        const UnitPtr unit = AddSelected(Kind::Surface, {.At = QPointF(7, 7)});
        OpenPosition(unit);
        Testing::PaintCounter map(WindowMain::Get().Canvas());
        // Opening the window may leave paints waiting for the canvas. They are run off here and
        // the count set to 0, so what is counted afterwards comes from the keys typed below.
        QApplication::processEvents();
        map.paints = 0;
        Testing::SignalRecorder recorder;

        // The edit is left open, so the other two rows are read while the typing is still going
        // on, before Return could have converted anything.
        TypeIntoCell(position->ListboxRange(), c.row, QString::fromLatin1(c.typed), false);
        QApplication::processEvents();
        for (int row = 0; row < 3; ++row)
            if (row != c.row) {
                EXPECT_EQ(position->ListboxRange()->Value(row), c.rows[row]) << "while typing, row " << row;
            }
        EXPECT_TRUE(recorder.changes.empty()) << "a key in a range row writes nothing";
        EXPECT_EQ(map.paints, 0) << "and paints no canvas";
        QTest::keyClick(position->ListboxRange()->Editor(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(RangeRows(), c.rows) << "the typed row keeps the text as typed";

        PickReference(reference);
        // A bearing of 90 from a reference at 0, 0 makes X the range in nautical miles and Y zero,
        // so the range Calc Position used can be read straight off the unit.
        position->TextBearing()->setText(QStringLiteral("90"));
        Calc();
        // The tolerance is tight enough to tell the range as typed from its rounded text: for 100
        // yards, 0.04937 against the shown 0.049 is a difference of about 0.0004.
        EXPECT_NEAR(unit->Location.x(), c.miles, 1e-12);
        EXPECT_NEAR(unit->Location.y(), 0, 1e-12);
        host.reset();
    }
}

// A range typed after a good one and refused as a whole leaves the good one: its rows show it again, with a note
// in the row's own unit, and Calc Position places by it, never by a prefix taken on the way.
TEST_F(PositionTabTest, ARangeRefusedAfterATakenPrefixLeavesTheRangeFromBefore)
{
    // Five nautical miles in the three units: 5 * 2025.37 = 10,126.85 yards and 5 * 1852 = 9,260
    // meters.
    const QStringList five{"5", "10,126.85", "9,260"};
    // Most of these texts pass through a good number on the way to a bad one: 12345678 is within
    // the limit up to 123456, 40x up to 40, and 9999999999 meters up to its ninth digit. The lone
    // minus never is a number. The limits in the notes are the one limit of 1,000,000 nmi
    // converted, so 2,025,370,000 yards and 1,852,000,000 meters.
    const struct {
        int row;
        const char* typed;
        const char* note;
    } cases[] = {
        {0, "12345678", "Type a number from 0 to 1,000,000 nmi."},
        {0, "1e300", "Type a number from 0 to 1,000,000 nmi."},
        {1, "40x", "Type a number from 0 to 2,025,370,000 yards."},
        {1, "1e300", "Type a number from 0 to 2,025,370,000 yards."},
        {2, "9999999999", "Type a number from 0 to 1,852,000,000 meters."},
        {2, "-", "Type a number from 0 to 1,852,000,000 meters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " \"" + c.typed + '"');
        const UnitPtr reference = Reference(QPointF(0, 0), 4321);
        const UnitPtr unit = AddSelected(Kind::Surface, {.At = QPointF(7, 7)});
        OpenPosition(unit);
        TypeIntoCell(position->ListboxRange(), 0, QStringLiteral("5"));
        // An assertion that stops the test, since the rest compares with a range of 5 that must
        // have been taken first.
        ASSERT_EQ(RangeRows(), five);

        TypeIntoCell(position->ListboxRange(), c.row, QString::fromLatin1(c.typed));
        EXPECT_EQ(RangeRows(), five) << "every row shows the range from before again";
        EXPECT_EQ(MessageOf(position), QString::fromLatin1(c.note));
        EXPECT_EQ(position->Message()->Field(), position->ListboxRange());
        if (c.row == 2)
            host->Window()->grab().save(Testing::PictureFile(QStringLiteral("Refused-range-meters.png")));

        PickReference(reference);
        position->TextBearing()->setText(QStringLiteral("90"));
        Calc();
        // X is the range in use. Had the prefix 123456 of the first case stayed, the unit would
        // land 123456 nmi east instead of 5.
        EXPECT_NEAR(unit->Location.x(), 5, 1e-9);
        EXPECT_NEAR(unit->Location.y(), 0, 1e-9);
        host.reset();
    }
}

// A range row typed back to the text it showed when its typing began stands for the range held then, not for its
// rounded text: Calc Position places by the range as first typed.
TEST_F(PositionTabTest, ARangeRowTypedBackToWhatItShowedKeepsTheRangeUnrounded)
{
    // Each detour leaves the row in another state before the shown text returns: a good number, a
    // refused text, an empty row, or no key at all. The last case opens the cell and ends the edit
    // at once.
    const struct {
        int row;
        const char* detour; // typed before the shown text comes back
    } cases[] = {{1, "7"}, {2, "x"}, {1, ""}, {2, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.detour ? std::string(" by \"") + c.detour + '"' : " as it opened"));
        const UnitPtr reference = Reference(QPointF(0, 0), 4321);
        const UnitPtr unit = AddSelected(Kind::Surface, {.At = QPointF(7, 7)});
        OpenPosition(unit);
        TypeIntoCell(position->ListboxRange(), 0, QStringLiteral("1.23456"));
        ASSERT_EQ(RangeRows(), (QStringList{"1.23456", "2,500.441", "2,286.405"}));
        // Taken before the cell opens, since the detour changes the row's text.
        const QString shown = position->ListboxRange()->Value(c.row);

        CellList* list = position->ListboxRange();
        if (c.detour) {
            TypeIntoCell(list, c.row, QString::fromLatin1(c.detour), false);
            // Within the same edit: one that ended on the detour would open on its text.
            list->Editor()->selectAll();
            QTest::keyClicks(list->Editor(), shown);
            QTest::keyClick(list->Editor(), Qt::Key_Return);
            QApplication::processEvents();
            // Row 0 had kept 1.23456 as typed. The detour made the rows convert again, so it now
            // shows the held range in the pattern of three decimals, 1.235, though the held range
            // itself is not rounded.
            EXPECT_EQ(RangeRows(), (QStringList{"1.235", "2,500.441", "2,286.405"})) << "the others show it anew";
        } else {
            // No key is typed between opening and Return, so nothing converts and row 0 still has
            // its text as typed.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->CellRect(c.row, 1).center());
            ASSERT_NE(list->Editor(), nullptr);
            QTest::keyClick(list->Editor(), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(RangeRows(), (QStringList{"1.23456", "2,500.441", "2,286.405"}));
        }
        EXPECT_EQ(MessageOf(position), "");

        PickReference(reference);
        position->TextBearing()->setText(QStringLiteral("90"));
        Calc();
        // Reading the yards back from their text would give 2,500.441 / 2025.37, about 1.2345601.
        // That is off by 1e-7, far more than the tolerance allows.
        EXPECT_NEAR(unit->Location.x(), 1.23456, 1e-12);
        host.reset();
    }
}

TEST_F(PositionTabTest, CalcPositionPlacesTheUnitFromTheChosenOneInOneEdit)
{
    // The bearing runs clockwise from north: X grows by range * sin(bearing) and Y by range *
    // cos(bearing). For 45 degrees and 2 nmi both grow by 1.41421356, so 50, -20 becomes
    // 51.41421356, -18.58578644. A blank bearing counts as 0, which is north, and 450 is the same
    // as 90.
    const struct {
        const char* what;
        QPointF reference;
        const char* bearing;
        const char* range;
        const char* x;
        const char* y;
        QPointF at;
    } cases[] = {
        {"east", {100, 200}, "90", "10", "110", "200", {110, 200}},
        {"north-east", {50, -20}, "45", "2", "51.414", "-18.586", {51.41421356, -18.58578644}},
        {"as opened", {50, -20}, "0", "0", "50", "-20", {50, -20}},
        {"blank bearing", {50, -20}, "", "1", "50", "-19", {50, -19}},
        {"past a full turn", {0, 0}, "450", "1", "1", "0", {1, 0}},
    };
    // The loop takes no reference out of the unit list again, and PickReference stops at the first
    // entry with the number. As the references lie at different places, a repeated number would
    // pick the one of an earlier case.
    std::int64_t track = 1234;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitPtr reference = Reference(c.reference, track++);
        const UnitPtr unit = AddSelected(Kind::Air, {.At = QPointF(-7, -7)});
        OpenPosition(unit);
        TypeInto(position->TextBearing(), QString::fromLatin1(c.bearing));
        TypeIntoCell(position->ListboxRange(), 0, QString::fromLatin1(c.range));
        PickReference(reference);
        Testing::PaintCounter map(WindowMain::Get().Canvas());
        QApplication::processEvents();
        map.paints = 0;
        // Started after the bearing, the range and the pick have been entered, so what it records
        // is the work of the button alone.
        Testing::SignalRecorder recorder;

        Calc();

        EXPECT_EQ(position->ListboxPosition()->Value(0), c.x);
        EXPECT_EQ(position->ListboxPosition()->Value(1), c.y);
        EXPECT_NEAR(unit->Location.x(), c.at.x(), 1e-6);
        EXPECT_NEAR(unit->Location.y(), c.at.y(), 1e-6);
        // X and Y must go to the unit together. Written one after the other they would report two
        // changes, and the map could show the unit at a place made of the new X and the old Y.
        EXPECT_EQ(recorder.Names(), QStringList{"UnitChanged"});
        EXPECT_EQ(map.paints, 1);
        EXPECT_EQ(reference->Location, c.reference);
        host.reset();
    }
}

// Two units share track number 1234 and a third has a number that begins with it, so neither the
// number nor a prefix of the text identifies the choice. The entry has to lead to its own unit.
TEST_F(PositionTabTest, TheChosenEntryCarriesItsUnit)
{
    const UnitPtr first = Reference(QPointF(10, 0), 1234, "First");
    const UnitPtr longer = Reference(QPointF(20, 0), 12345, "Longer");
    const UnitPtr twin = Reference(QPointF(30, 0), 1234, "Twin");
    const UnitPtr unit = AddSelected(Kind::Surface);
    OpenPosition(unit);
    QComboBox* popup = position->PopupFromUnit();
    const struct {
        // A reference to one of the pointers declared above, which outlive the table.
        const UnitPtr& chosen;
        const char* entry;
    } cases[] = {{longer, "12345  Longer"}, {twin, "1234  Twin"}, {first, "1234  First"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Found by the whole text, because PickReference would stop at the first 1234 and never
        // reach the twin.
        popup->setCurrentIndex(popup->findText(QString::fromLatin1(c.entry)));
        Testing::SignalRecorder recorder;
        Calc();
        // Bearing and range are untouched and stand at 0, so Calc Position puts the unit exactly
        // on the chosen one and its location tells which unit was used.
        EXPECT_EQ(unit->Location, c.chosen->Location);
        EXPECT_EQ(recorder.Count("UnitChanged"), 1);
    }
}

TEST_F(PositionTabTest, ThePickerListsTheUnitsInTheirOrderAfterSelectUnit)
{
    // All five get track number 1234, so the entries differ by name, class and number alone. A
    // number above 1 shows as a count before the class, as in 4x Type 23, and is left out where
    // there is no class to count. Without a name the class follows the track number directly.
    const struct {
        const char* name;
        const char* unitClass;
        std::int64_t number;
    } units[] = {{"Alpha", "Type 23", 1}, {"Alpha", "Type 23", 4}, {"", "Type 23", 4}, {"Alpha", "", 4}, {"", "", 1}};
    for (const auto& u : units) {
        const UnitPtr unit = Reference(QPointF(), 1234, u.name);
        unit->UnitClass = QString::fromLatin1(u.unitClass);
        unit->Number = u.number;
    }
    // A unit with a deletion time must not be offered. Its number 1235 is missing from the
    // expected entries, and so is the vehicle being edited, which cannot be placed from itself.
    Reference(QPointF(), 1235)->PositionTimeDeleted = Testing::At("2024-05-06 12:00:00");
    const UnitPtr unit = AddSelected(Kind::Vehicle);
    OpenPosition(unit);
    QStringList entries;
    for (int row = 0; row < position->PopupFromUnit()->count(); ++row)
        entries << position->PopupFromUnit()->itemText(row);
    EXPECT_EQ(entries, (QStringList{"Select unit", "1234  Alpha  (Type 23)", "1234  Alpha  (4x Type 23)",
                                    "1234  (4x Type 23)", "1234  Alpha", "1234"}));
    EXPECT_EQ(position->PopupFromUnit()->currentIndex(), 0);
}

TEST_F(PositionTabTest, CalcPositionAsksForAUnitWhenNoneIsChosenOrItLeft)
{
    // In the first case the reference is in the list but row 0, Select unit, stays current. In the
    // second it is picked and then removed while the editor is open, so the picker's choice must
    // be checked again when the button is clicked.
    const struct {
        const char* what;
        bool pick;
        std::function<void(const UnitPtr&)> leave;
    } cases[] = {
        {"none chosen", false, [](const UnitPtr&) {}},
        {"the chosen one taken out", true, [](const UnitPtr& reference) { Game::RemoveUnits({reference}); }},
    };
    std::int64_t track = 2222;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitPtr reference = Reference(QPointF(100, 100), track++);
        const UnitPtr unit = AddSelected(Kind::Installation, {.At = QPointF(1, 2)});
        OpenPosition(unit);
        if (c.pick)
            PickReference(reference);
        c.leave(reference);
        Testing::SignalRecorder recorder;

        Calc();

        EXPECT_EQ(MessageOf(position), "Please select a unit.");
        EXPECT_EQ(position->Message()->Field(), position->PopupFromUnit());
        EXPECT_EQ(unit->Location, QPointF(1, 2));
        // The cell is checked besides the unit, since a refused calculation must not leave a new
        // position on the tab either.
        EXPECT_EQ(position->ListboxPosition()->Value(0), "1");
        EXPECT_TRUE(recorder.changes.empty());
        host.reset();
    }
}

TEST_F(PositionTabTest, AccessRuleAndWaypointLock)
{
    // The rule as the cases give it: a referee's file edits units of other sides, a side's file
    // shows its own units' values without letting them be edited, and hides the fields of the
    // others, be they hostile, unknown or neutral.
    const struct {
        const char* file;
        const char* unit;
        bool shown;
        bool enabled;
    } cases[] = {
        {"Referee", "Red", true, true}, {"Blue", "Blue", true, false}, {"Blue", "Red", false, false},
        {"Blue", "Unknown", false, false}, {"Red", "Neutral", false, false},
    };
    for (const Kind kind : {Kind::Air, Kind::Subsurface, Kind::Sonobuoy})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.file) + " file, " + c.unit + " " + Game::Unit::InfoOf(kind).defaultType);
            Game::Status::PlayerSide = QString::fromLatin1(c.file);
            OpenPosition(AddSelected(kind, {.Side = c.unit}));
            EXPECT_TRUE(position->isVisible() && position->isEnabled()) << "the position panel knows no access rule";
            for (const auto& [field, panel] : motion) {
                EXPECT_EQ(panel->isVisible(), c.shown) << panel->objectName().toStdString();
                // Whether a hidden field is enabled is left open, as the user cannot reach it.
                if (c.shown) {
                    EXPECT_EQ(panel->Field()->isEnabled(), c.enabled) << panel->objectName().toStdString();
                }
            }
            host.reset();
        }

    // The loop above ends on the Red file. Under it the access rule could disable the fields by
    // itself and hide what the waypoint does.
    Game::Status::PlayerSide = QStringLiteral("Referee");
    for (const Kind kind : {Kind::Air, Kind::Subsurface}) {
        const UnitPtr unit = AddSelected(kind);
        // The waypoint is added before the tab opens, and a default one is enough: the lock
        // depends on there being waypoints ahead.
        Movable(unit).FutureWaypoints.push_back(std::make_shared<Game::WayPoint::CWayPoint>());
        OpenPosition(unit);
        EXPECT_TRUE(Motion(MotionField::Range)->Field()->isEnabled());
        if (kind == Kind::Air) {
            EXPECT_FALSE(Motion(MotionField::Altitude)->Field()->isEnabled()) << "waypoints ahead set the altitude";
            // The lock is on the text field and not on the panel around it.
            EXPECT_TRUE(Motion(MotionField::Altitude)->isEnabled());
        } else {
            EXPECT_TRUE(Motion(MotionField::Depth)->Field()->isEnabled()) << "the depth has no such lock";
        }
        host.reset();
    }
}

TEST_F(PositionTabTest, BadInputIsRefusedWithANoteAndTheStoredValueShowsAgain)
{
    using Field = std::function<QWidget*()>;
    // Looked up when called, as the widgets are made anew by OpenPosition for each case.
    const Field x = [this] { return position->ListboxPosition(); };
    const Field range = [this] { return Motion(MotionField::Range)->Field(); };
    const Field altitude = [this] { return Motion(MotionField::Altitude)->Field(); };
    const Field depth = [this] { return Motion(MotionField::Depth)->Field(); };
    // An empty X or Y is refused, while an empty range field means no limit, as its note says. The
    // word nan needs its own care: it compares false with both limits, so a test for below or
    // above them would let it through. A buoy's depth takes whole numbers, hence 12.5 is refused
    // there. Refusals in the range and depth fields are logged, those in the cells and the
    // altitude are not.
    const struct {
        Kind kind;
        Field field;
        int row; // of a list; -1 for a text field
        const char* typed;
        const char* shownAgain;
        const char* note;
        const char* logged; // nullptr: nothing logged
    } cases[] = {
        {Kind::Surface, x, 0, "abc", "3.5", "Type a number from -1,000,000 to 1,000,000 nmi.", nullptr},
        {Kind::Surface, x, 1, "-", "-4", "Type a number from -1,000,000 to 1,000,000 nmi.", nullptr},
        {Kind::Surface, x, 1, "", "-4", "Type a number from -1,000,000 to 1,000,000 nmi.", nullptr},
        {Kind::Surface, x, 0, "inf", "3.5", "Type a number from -1,000,000 to 1,000,000 nmi.", nullptr},
        {Kind::Surface, x, 0, "2000000", "3.5", "Type a number from -1,000,000 to 1,000,000 nmi.", nullptr},
        {Kind::Surface, range, -1, "-5", "12.3", "Type a number from 0 to 1,000,000 nmi. Leave it empty for no limit.",
         "Exception at ContainerMovement.TextRange.LostFocus"},
        {Kind::Vehicle, range, -1, "ten", "12.3", "Type a number from 0 to 1,000,000 nmi. Leave it empty for no limit.",
         "Exception at ContainerMovement.TextRange.LostFocus"},
        {Kind::Air, altitude, -1, "nan", "12,346", "Type a number from -1,000,000 to 1,000,000 m.", nullptr},
        {Kind::Air, altitude, -1, "1e7", "12,346", "Type a number from -1,000,000 to 1,000,000 m.", nullptr},
        {Kind::Subsurface, depth, -1, "deep", "35.25", "Type a number from -1,000,000 to 1,000,000 m.",
         "Exception at ContainerDepth.TextDepth.LostFocus"},
        {Kind::Sonobuoy, depth, -1, "12.5", "150", "Type a whole number from -1,000,000 to 1,000,000 m.",
         "Exception at ContainerDepth.TextDepth.LostFocus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Game::Unit::InfoOf(c.kind).defaultType) + " \"" + c.typed + "\"");
        const UnitPtr unit = WithMotion(AddSelected(c.kind, {.At = QPointF(3.5, -4)}));
        // Taken before the tab opens, so a value changed by the mere opening would be found as
        // well.
        const Snapshot before = Of(unit);
        OpenPosition(unit);
        QWidget* field = c.field();
        // The note belongs to the panel that holds the field. For a motion field that is the text
        // field's grandparent, and the unchecked cast relies on this nesting: a widget added or
        // taken out between the two would make it point at the wrong object.
        UnitPanel* panel = position->isAncestorOf(field) ? static_cast<UnitPanel*>(position)
                                                          : static_cast<UnitPanel*>(field->parentWidget()->parentWidget());
        Testing::SignalRecorder recorder;
        Shell::LogCapture log;

        QString shown;
        if (c.row >= 0) {
            TypeIntoCell(static_cast<CellList*>(field), c.row, QString::fromLatin1(c.typed));
            shown = static_cast<CellList*>(field)->Value(c.row);
            // After Return the cell's editor is gone and the focus is back on the list, where the
            // user can open the cell again.
            EXPECT_EQ(QApplication::focusWidget(), field) << "the note takes no focus";
        } else {
            TypeInto(static_cast<QLineEdit*>(field), QString::fromLatin1(c.typed));
            Leave();
            shown = static_cast<QLineEdit*>(field)->text();
            EXPECT_NE(QApplication::focusWidget(), field) << "Tab went on";
            EXPECT_NE(QApplication::focusWidget(), panel->Message());
        }
        QApplication::processEvents();

        EXPECT_EQ(shown, QString::fromLatin1(c.shownAgain));
        EXPECT_EQ(MessageOf(panel), QString::fromLatin1(c.note));
        EXPECT_EQ(panel->Message()->Field(), field);
        EXPECT_EQ(Of(unit), before);
        EXPECT_TRUE(recorder.changes.empty()) << recorder.Names().join(u' ').toStdString();
        EXPECT_EQ(log.Messages(), c.logged ? QStringList{QString::fromLatin1(c.logged)} : QStringList{});
        host->Window()->grab().save(Testing::PictureFile(QStringLiteral("Refused-%1.png").arg(field->objectName())));

        // Closing is another point at which fields are written. By now the field shows the stored
        // value again, perhaps rounded, and neither that text nor the refused one may reach the
        // unit.
        host->Close();
        EXPECT_TRUE(recorder.changes.empty()) << "nor does the close write it";
        host.reset();
    }
}

TEST_F(PositionTabTest, ANoteGoesWhenTheFieldIsTypedInAgainAndAGoodValueIsTaken)
{
    const UnitPtr unit = AddSelected(Kind::Surface);
    OpenPosition(unit);
    QLineEdit* field = Motion(MotionField::Range)->Field();
    TypeInto(field, QStringLiteral("-2"));
    Leave();
    EXPECT_NE(MessageOf(Motion(MotionField::Range)), "");
    // The note is expected to go with the typing, before the focus leaves the field and the 40 is
    // stored.
    TypeInto(field, QStringLiteral("40"));
    EXPECT_EQ(MessageOf(Motion(MotionField::Range)), "");
    Leave();
    EXPECT_EQ(Movable(unit).Range, 40);

    // With the edit still open the note already shows, as a range row is judged at each key. A
    // motion field is judged when it is left.
    TypeIntoCell(position->ListboxRange(), 1, QStringLiteral("far"), false);
    EXPECT_NE(MessageOf(position), "");
    EXPECT_EQ(position->ListboxRange()->Value(0), "0") << "the other rows keep the last good range";
    EXPECT_EQ(position->ListboxRange()->Value(2), "0");
    QTest::keyClick(position->ListboxRange()->Editor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(RangeRows(), (QStringList{"0", "0", "0"})) << "the end of the edit shows it again";
    // The same cell takes a good value after the refusal. 2025.37 yards are 1 nmi, and the row
    // keeps the text without a group separator, as typed.
    TypeIntoCell(position->ListboxRange(), 1, QStringLiteral("2025.37"));
    EXPECT_EQ(MessageOf(position), "");
    EXPECT_EQ(RangeRows(), (QStringList{"1", "2025.37", "1,852"}));
}

TEST_F(PositionTabTest, PassingThroughEveryFieldWritesNothing)
{
    // Runs over the whole table of kinds, so a new kind is covered as soon as it is listed there.
    for (const auto& info : Game::Unit::Kinds()) {
        SCOPED_TRACE(info.defaultType);
        // Values a careless pass would round or rewrite.
        const UnitPtr unit = AddSelected(info.kind, {.At = QPointF(1234.56789, -0.00001)});
        if (auto* movable = Game::Unit::AsMovable(unit.get()))
            movable->Range = 0.04;
        if (auto* air = dynamic_cast<Game::Unit::CAirUnit*>(unit.get()))
            air->Altitude = 12345.6;
        if (auto* boat = dynamic_cast<Game::Unit::CSubsurfaceUnit*>(unit.get())) {
            // These replace what was set above for a movable unit: a boat gets a negative range,
            // which the range field would refuse if it were typed, and a depth with more decimals
            // than a field is likely to show.
            boat->Depth = 35.123456;
            boat->Range = -1.04;
        }
        OpenPosition(unit);
        // A move wears the range down while the editor is open.
        if (auto* movable = Game::Unit::AsMovable(unit.get()))
            movable->Range -= 0.01;
        // Taken after the range has gone down by 0.01, while the range field was filled before. A
        // field that wrote its old text on leaving would bring back the earlier range or a rounded
        // one.
        const Snapshot before = Of(unit);
        Testing::SignalRecorder recorder;

        // Typing the shown text back is no edit: Y is -0.00001, and its text in three decimals
        // stands for a different number. The position and range lists take turns, so the focus
        // also passes between them.
        for (int row : {0, 1}) {
            TypeIntoCell(position->ListboxPosition(), row, position->ListboxPosition()->Value(row));
            TypeIntoCell(position->ListboxRange(), row, position->ListboxRange()->Value(row));
        }
        // Ten steps from the first list carry the focus along the tab's fields in their own order.
        // The loop after it goes to the motion fields directly, so none depends on being reached
        // by these steps.
        position->ListboxPosition()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 10; ++i)
            Leave();
        // A disabled field cannot take the focus, so there is nothing to leave.
        for (const auto& [field, panel] : motion)
            if (panel->Field()->isEnabled()) {
                panel->Field()->setFocus(Qt::TabFocusReason);
                Leave();
            }
        host->Close();
        QApplication::processEvents();

        EXPECT_EQ(Of(unit), before);
        EXPECT_TRUE(recorder.changes.empty()) << recorder.Names().join(u' ').toStdString();
        EXPECT_TRUE(Game::Status::IsScenarioSaved);
        host.reset();
    }
}

TEST_F(PositionTabTest, EveryEditShowsInTheSelectedUnitPanel)
{
    const auto type = [](QLineEdit* field, const char* text) {
        TypeInto(field, QString::fromLatin1(text));
        Leave();
    };
    // The lines show the panel's own patterns, not the typed text: 250.75 reads as 250.8 nmi and
    // 1500 as 1,500 m. The sonobuoy is there twice, once for its position and once for its depth,
    // which is stored apart from a boat's.
    const struct {
        Kind kind;
        std::function<void()> edit;
        const char* line;
    } cases[] = {
        {Kind::Sonobuoy, [this] { TypeIntoCell(position->ListboxPosition(), 1, "-12.5"); }, "Y: -12.5"},
        {Kind::LandFormation, [&, this] { type(Motion(MotionField::Range)->Field(), "250.75"); },
         "Range: 250.8 nmi"},
        {Kind::Air, [&, this] { type(Motion(MotionField::Altitude)->Field(), "1500"); }, "Altitude: 1,500 m"},
        {Kind::Subsurface, [&, this] { type(Motion(MotionField::Depth)->Field(), "40"); }, "Depth: 40 m"},
        {Kind::Sonobuoy, [&, this] { type(Motion(MotionField::Depth)->Field(), "200"); }, "Depth: 200 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        OpenPosition(AddSelected(c.kind));
        Testing::PaintCounter map(WindowMain::Get().Canvas());
        QApplication::processEvents();
        // Paints left over from opening the window are done and discounted, so the one expected
        // below is the edit's.
        map.paints = 0;
        Testing::SignalRecorder recorder;
        c.edit();
        QApplication::processEvents();
        EXPECT_EQ(recorder.Names(), QStringList{"UnitChanged"});
        EXPECT_EQ(map.paints, 1);
        EXPECT_TRUE(SelectedUnitLines().contains(QString::fromLatin1(c.line)))
            << SelectedUnitLines().join(u'|').toStdString();
        host.reset();
        // Sets the flag back after the edit, so the next case starts from a saved scenario.
        Game::Status::IsScenarioSaved = true;
    }
}

TEST_F(PositionTabTest, TheCloseWritesWhatIsStillTyped)
{
    const UnitPtr unit = AddSelected(Kind::Air);
    OpenPosition(unit);
    Testing::SignalRecorder recorder;
    // Not left by the test itself: the click into the cell on the next line takes the focus away,
    // and that stores the altitude and gives the first change.
    TypeInto(Motion(MotionField::Altitude)->Field(), QStringLiteral("900"));
    TypeIntoCell(position->ListboxPosition(), 0, QStringLiteral("8"), false);
    EXPECT_EQ(recorder.Count("UnitChanged"), 1) << "the field, left for the cell";
    // The open cell must be ended and its text stored before the window goes, or the 8 would be
    // lost. With the altitude from before that makes two changes.
    host->Close(); // as a click on the window's close box does, the cell still open
    EXPECT_EQ(unit->Location.x(), 8);
    EXPECT_EQ(static_cast<Game::Unit::CAirUnit&>(*unit).Altitude, 900);
    EXPECT_EQ(recorder.Count("UnitChanged"), 2);
}

TEST_F(PositionTabTest, NothingReachesAUnitThatLeftTheScenario)
{
    for (const auto& c : Testing::WaysOut()) {
        SCOPED_TRACE(c.what);
        const UnitPtr reference = Reference(QPointF(40, 40), 3333);
        const UnitPtr unit = AddSelected(Kind::Air, {.At = QPointF(1, 1)});
        const Snapshot before = Of(unit);
        OpenPosition(unit);
        PickReference(reference);
        // This text is still waiting in the field when the unit leaves. The first Leave below
        // would store it.
        TypeInto(Motion(MotionField::Range)->Field(), QStringLiteral("77"));
        c.leave(unit);
        QApplication::processEvents();
        // Started after the unit has left, since the leaving may well report changes of its own.
        Testing::SignalRecorder recorder;

        Leave();
        // From here the tab is used as if the unit were still there, through the ways an edit can
        // be stored: a cell's end, a field left, the button and the close.
        TypeIntoCell(position->ListboxPosition(), 0, QStringLiteral("9"));
        TypeInto(Motion(MotionField::Altitude)->Field(), QStringLiteral("5"));
        Calc();
        host->Close();

        // The test's own pointer keeps the unit alive after it has left the scenario, so its
        // values can still be compared.
        EXPECT_EQ(Of(unit), before);
        EXPECT_TRUE(recorder.changes.empty()) << recorder.Names().join(u' ').toStdString();
        host.reset();
        // A way out may end with no scenario loaded, and the next case needs one.
        Game::Status::IsScenarioLoaded = true;
    }
}

} // namespace
