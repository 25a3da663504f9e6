// Editing a unit on its Identification tab, on the real widgets: opening and tabbing through writes nothing; each
// edit changes its field once, announced once, and shows in the SELECTED UNIT panel or the map's tag; the access
// rule; the side change; bad input; and a unit that left the scenario under its open editor.
#include "EditorPanelsFixture.h"

#include "movement/UnitRemoval.h"
#include "scenario/ScenarioContent.h"
#include "symbology/TagLines.h"
#include "ui/main/CanvasMap.h"

#include <QAbstractButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Game::Unit::Kind;
using Game::UnitPtr;

// What the tab can change of a unit, and what it must not touch.
struct Snapshot {
    QString side, type, name, unitClass;
    std::int64_t number;
    Game::UnitSupport::CTextTag tags;
    // Only the counts of the records are kept, so emptying or adding one shows up in a comparison,
    // while swapping one record for another does not.
    std::size_t perceptions, bearings;
    bool operator==(const Snapshot&) const = default;
};

// The values are listed by position, so their order must follow the members of Snapshot; a new
// member needs its value here too, at the same place.
Snapshot Of(const Game::Unit::CUnit& unit)
{
    return {unit.Side,   unit.UnitType,         unit.Name, unit.UnitClass, unit.Number, unit.TextTags,
            unit.PerceptionArray.size(), unit.BearingArray.size()};
}

// Puts one record into each array. With empty arrays, a test could not tell a panel that empties
// them from one that leaves them alone.
void GiveRecords(Game::Unit::CUnit& unit)
{
    unit.PerceptionArray.push_back(std::make_shared<Game::Perception::CPerception>(QStringLiteral("Red")));
    unit.BearingArray.push_back(std::make_shared<Game::PassiveBearings::CBearing>());
}

// The tag as text, so that a test can compare it before and after an edit without spelling out how
// it is laid out.
QString MapTag(const Game::Unit::CUnit& unit)
{
    return Game::SymbolGenerator::TagLines::MakeTag(unit, false, nullptr);
}

class IdentificationTabTest : public Testing::EditorPanelsTest {};

TEST_F(IdentificationTabTest, OpeningAndTabbingThroughEveryKindsTabWritesNothing)
{
    for (const auto& info : Game::Unit::Kinds()) {
        SCOPED_TRACE(info.defaultType);
        // Values a careless panel would rewrite: a count below 1, a side and a type that are in no menu.
        const UnitPtr unit = AddSelected(info.kind, {.Side = "Unknown", .Type = "Bathythermograph", .Name = "Ajax"});
        // Written straight into the unit, which announces nothing, and before the snapshot, so
        // these odd values are what the panels must leave as they are: the 0 must not become 1,
        // and the spaces around the texts must stay.
        unit->Number = 0;
        unit->UnitClass = QStringLiteral(" Leander");
        unit->TextTags = {.Altitude = true, .Depth = true, .AdditionalText = " spare "};
        GiveRecords(*unit);
        const Snapshot before = Of(*unit);
        // Listening starts before the panels open, so a signal sent while they fill their controls
        // counts as a failure too.
        Testing::SignalRecorder recorder;

        Open(unit);
        id->PopupSide()->setFocus(Qt::TabFocusReason);
        QStringList walked;
        for (int i = 0; i < 16; ++i) {
            walked << QApplication::focusWidget()->objectName();
            Leave();
        }
        // Closing is part of the check, because the close writes a pending edit; the events are
        // then run so that anything queued arrives before the comparison.
        host->Close();
        QApplication::processEvents();

        // Guards the checks below: a walk that never reached the text fields of both panels would
        // leave the unit unchanged and prove nothing.
        EXPECT_TRUE(walked.contains("TextName") && walked.contains("TextAddText")) << walked.join(u' ').toStdString();
        EXPECT_EQ(Of(*unit), before);
        EXPECT_TRUE(Game::Status::IsScenarioSaved);
        EXPECT_TRUE(recorder.changes.empty()) << recorder.Names().join(u' ').toStdString();
    }
}

TEST_F(IdentificationTabTest, EachEditChangesItsFieldOnceAndShowsIt)
{
    using Unit = Game::Unit::CUnit;
    // The panel pointer is read when the lambda runs, not when it is made. The table can therefore
    // be built before any editor is open, and each pass uses the panels of its own Open.
    const auto press = [this](const char* box) { QTest::mouseClick(tags->Check(QString::fromLatin1(box)), Qt::LeftButton); };
    // Takes the field's getter rather than the field, since the field exists only once Open has
    // run. The Tab at the end matters: typing alone writes nothing, leaving the field does.
    const auto type = [this](QLineEdit* (IdentificationPanel::*field)() const, const char* text) {
        TypeInto((id->*field)(), QString::fromLatin1(text));
        Leave();
    };
    // Each case starts from number 5 and class "Leander". An emptied number is stored as 1 and a
    // typed 0 stays 0, and both show the class without a multiplier; 12 shows "12x Leander".
    // Editing the class keeps the number, hence "5x Type 21".
    const struct {
        const char* what;
        Kind kind;
        std::function<void()> edit;
        std::function<bool(const Unit&)> changed;
        const char* shown; // a line of the SELECTED UNIT panel; nullptr: the map's tag changes instead
    } cases[] = {
        {"side", Kind::Surface, [&] { Pick(id->PopupSide(), "Red"); },
         [](const Unit& u) { return u.Side == "Red"; }, "Side: Red"},
        {"type", Kind::Surface, [&] { Pick(id->PopupUnitType(), "Frigate"); },
         [](const Unit& u) { return u.UnitType == "Frigate"; }, "Type: Frigate"},
        {"name", Kind::Surface, [&] { type(&IdentificationPanel::TextName, "Ark Royal"); },
         [](const Unit& u) { return u.Name == "Ark Royal"; }, "Name: Ark Royal"},
        {"callsign", Kind::Air, [&] { type(&IdentificationPanel::TextName, "Viper 1"); },
         [](const Unit& u) { return u.Name == "Viper 1"; }, "Callsign: Viper 1"},
        {"number emptied", Kind::Surface, [&] { type(&IdentificationPanel::TextNumber, ""); },
         [](const Unit& u) { return u.Number == 1; }, "Class: Leander"},
        {"number 0", Kind::Vehicle, [&] { type(&IdentificationPanel::TextNumber, "0"); },
         [](const Unit& u) { return u.Number == 0; }, "Class: Leander"},
        {"number 12", Kind::Subsurface, [&] { type(&IdentificationPanel::TextNumber, "12"); },
         [](const Unit& u) { return u.Number == 12; }, "Class: 12x Leander"},
        {"class", Kind::Surface, [&] { type(&IdentificationPanel::TextClass, "Type 21"); },
         [](const Unit& u) { return u.UnitClass == "Type 21"; }, "Class: 5x Type 21"},
        {"Track Number", Kind::Surface, [&] { press("CheckTrackNum"); },
         [](const Unit& u) { return !u.TextTags.TrackNum; }, nullptr},
        {"Callsign", Kind::Air, [&] { press("CheckCallsign"); },
         [](const Unit& u) { return u.TextTags.Callsign && !u.TextTags.Name; }, nullptr},
        {"Name", Kind::Surface, [&] { press("CheckName"); }, [](const Unit& u) { return u.TextTags.Name; }, nullptr},
        {"Number / Class", Kind::Surface, [&] { press("CheckClass"); },
         [](const Unit& u) { return u.TextTags.UnitClass; }, nullptr},
        {"Unit Type", Kind::Installation, [&] { press("CheckType"); },
         [](const Unit& u) { return u.TextTags.UnitType; }, nullptr},
        {"Altitude", Kind::Air, [&] { press("CheckAltitude"); },
         [](const Unit& u) { return u.TextTags.Altitude; }, nullptr},
        {"Depth", Kind::Sonobuoy, [&] { press("CheckDepth"); }, [](const Unit& u) { return u.TextTags.Depth; }, nullptr},
        {"Course/Speed", Kind::LandFormation, [&] { press("CheckCourseSpeed"); },
         [](const Unit& u) { return u.TextTags.CourseSpeed; }, nullptr},
        {"additional text", Kind::ReferencePoint,
         [&] {
             // The spaces at both ends must survive, as the expected value shows.
             TypeInto(tags->TextAddText(), QStringLiteral("  Flagship  "));
             Leave();
         },
         [](const Unit& u) { return u.TextTags.AdditionalText == "  Flagship  "; }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitPtr unit = AddSelected(c.kind, {.Name = "Ajax"});
        unit->UnitClass = QStringLiteral("Leander");
        unit->Number = 5;
        // Taken after the class and number are set, so a different tag later can only come from
        // the edit.
        const QString tagBefore = MapTag(*unit);
        Open(unit);
        // Starts after Open, so that the list holds just what the edit announces.
        Testing::SignalRecorder recorder;

        c.edit();
        QApplication::processEvents();

        EXPECT_TRUE(c.changed(*unit));
        // Compares the whole list: a second UnitChanged fails, and so does any other signal beside
        // it.
        EXPECT_EQ(recorder.Names(), QStringList{"UnitChanged"});
        EXPECT_FALSE(Game::Status::IsScenarioSaved);
        if (c.shown) {
            // Matches a complete line, not a part of one: "Class: Leander" is not found in "Class:
            // 5x Leander", so a number that was not written is caught.
            EXPECT_TRUE(SelectedUnitLines().contains(QString::fromLatin1(c.shown)))
                << SelectedUnitLines().join(u'|').toStdString();
        } else {
            EXPECT_NE(MapTag(*unit), tagBefore);
        }
        host->Close();
        EXPECT_EQ(recorder.Count("UnitChanged"), 1) << "the close writes nothing more";
        Game::Status::IsScenarioSaved = true;
    }
}

TEST_F(IdentificationTabTest, TheCloseWritesWhatWasTypedLast)
{
    const UnitPtr unit = AddSelected(Kind::Air, {.Name = "Viper"});
    Open(unit);
    Testing::SignalRecorder recorder;
    TypeInto(id->TextName(), QStringLiteral("Cobra"));
    // Clicking into this field takes the focus from the name, which writes "Cobra" and gives the
    // first signal; "CAP" is still pending afterwards.
    TypeInto(tags->TextAddText(), QStringLiteral("CAP"));
    EXPECT_EQ(recorder.Count("UnitChanged"), 1) << "the name, left for the text";

    host->Close(); // as Return pressing "OK" does, the focus still in the text

    EXPECT_EQ(unit->Name, "Cobra");
    EXPECT_EQ(unit->TextTags.AdditionalText, "CAP");
    // One signal for the name when it lost the focus, one for the additional text at the close.
    EXPECT_EQ(recorder.Count("UnitChanged"), 2);
}

TEST_F(IdentificationTabTest, AccessRuleByFileSideAndUnitSide)
{
    // A referee file shows and enables the panel for any unit side listed. A side's file shows it
    // disabled for its own side, with case ignored ("blue" matches "Blue"), and hides it for the
    // others, "Unknown" included.
    const struct {
        const char* file;
        const char* unit;
        bool shown;
        bool enabled;
    } cases[] = {
        {"Referee", "Blue", true, true},  {"Referee", "Unknown", true, true}, {"Blue", "Blue", true, false},
        {"Blue", "blue", true, false},    {"Blue", "Red", false, false},      {"Blue", "Neutral", false, false},
        {"Blue", "Unknown", false, false}, {"Red", "Red", true, false},       {"Red", "Blue", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " file, " + c.unit + " unit");
        // Set before Open, so the panel meets this file side from the start.
        Game::Status::PlayerSide = QString::fromLatin1(c.file);
        Open(AddSelected(Kind::Surface, {.Side = c.unit}));
        EXPECT_EQ(id->isVisible(), c.shown);
        // For a hidden panel the enabled state is not checked, so the last column says nothing in
        // those rows.
        if (c.shown) {
            EXPECT_EQ(id->TextName()->isEnabled(), c.enabled);
        }
        EXPECT_TRUE(tags->isVisible() && tags->TextAddText()->isEnabled()) << "the text tags know no access rule";
        // Destroys this editor before the next pass makes its own; assigning in Open would build
        // the new host while the old one still lives. The panel pointers are unusable until then.
        host.reset();
    }
}

TEST_F(IdentificationTabTest, ASideChangeEmptiesTheRecordsAndAsksItsOwnHostToReset)
{
    // Picking "Red" for a Blue installation gives one signal, empties both arrays and asks the
    // host once. The reference point changes side with one signal too, but keeps its records and
    // asks nothing. Picking the side it already has does nothing at all.
    const struct {
        const char* what;
        Kind kind;
        const char* picked;
        bool changes;
        bool resets; // the records emptied and the host asked
    } cases[] = {
        {"another side", Kind::Installation, "Red", true, true},
        {"the own side", Kind::Installation, "Blue", false, false},
        {"a reference point", Kind::ReferencePoint, "Neutral", true, false},
        {"an aircraft", Kind::Air, "Neutral", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitPtr unit = AddSelected(c.kind, {.Side = "Blue"});
        // Needed for the rows that do not reset, where the arrays must still hold something at the
        // end.
        GiveRecords(*unit);
        Open(unit);
        Testing::EditorHost other(unit); // a second editor of the same kind, which must not be asked
        Testing::SignalRecorder recorder;

        Pick(id->PopupSide(), QString::fromLatin1(c.picked));

        EXPECT_EQ(unit->Side, QString::fromLatin1(c.changes ? c.picked : "Blue"));
        EXPECT_EQ(recorder.Count("UnitChanged"), c.changes ? 1 : 0);
        EXPECT_EQ(unit->PerceptionArray.empty(), c.resets);
        EXPECT_EQ(unit->BearingArray.empty(), c.resets);
        EXPECT_EQ(host->resets, c.resets ? 1 : 0);
        EXPECT_EQ(other.resets, 0);
        host.reset();
    }
}

TEST_F(IdentificationTabTest, AUnitOfAnEarlierTurnKeepsItsSideAndType)
{
    const UnitPtr unit = AddSelected(Kind::Vehicle);
    // Three minutes before the 12:00 that the fixture hands to its base, and set before Open so
    // the panel finds it when it opens.
    unit->PositionTimeCreated = Testing::At("2024-05-06 11:57:00");
    Open(unit);
    EXPECT_FALSE(id->PopupSide()->isEnabled());
    EXPECT_FALSE(id->PopupUnitType()->isEnabled());
    for (QLineEdit* field : {id->TextName(), id->TextNumber(), id->TextClass()})
        EXPECT_TRUE(field->isEnabled()) << field->objectName().toStdString();
}

TEST_F(IdentificationTabTest, TheNumberFieldTakesUpToThreeDigits)
{
    const UnitPtr unit = AddSelected(Kind::Surface);
    Open(unit);
    // Letters, the space and the hyphen are dropped, leaving the digits 1, 2, 3 and 4; the fourth
    // exceeds the limit, so the field holds "123".
    TypeInto(id->TextNumber(), QStringLiteral("a1 b2-c34"));
    EXPECT_EQ(id->TextNumber()->text(), "123");
    Leave();
    EXPECT_EQ(unit->Number, 123);
}

TEST_F(IdentificationTabTest, NothingReachesAUnitThatLeftTheScenario)
{
    for (const auto& c : Testing::WaysOut()) {
        SCOPED_TRACE(c.what);
        const UnitPtr unit = AddSelected(Kind::Installation, {.Name = "Dock"});
        const Snapshot before = Of(*unit);
        Open(unit);
        // The field is not left, so this name is still pending when the unit goes.
        TypeInto(id->TextName(), QStringLiteral("Quay"));
        c.leave(unit);
        QApplication::processEvents();
        // Made after the unit has left and the events have run, so the signals of the departure
        // itself are not counted against the panels.
        Testing::SignalRecorder recorder;

        // From here on each move would write to a unit still in the scenario: leaving the name,
        // pressing a box, picking a side, and closing on a typed text.
        Leave();
        QTest::mouseClick(tags->Check(QStringLiteral("CheckName")), Qt::LeftButton);
        Pick(id->PopupSide(), QStringLiteral("Red"));
        TypeInto(tags->TextAddText(), QStringLiteral("gone"));
        host->Close();

        // The test's own pointer keeps the unit alive after the scenario drops it, so its fields
        // can still be read.
        EXPECT_EQ(Of(*unit), before);
        EXPECT_TRUE(recorder.changes.empty()) << recorder.Names().join(u' ').toStdString();
        EXPECT_EQ(host->resets, 0);
        host.reset();
        // SetUp runs once for the whole loop, so the flag is set again here in case a way out
        // cleared it.
        Game::Status::IsScenarioLoaded = true;
    }
}

TEST_F(IdentificationTabTest, TypingThenLeavingOrPressingABoxPaintsTheMapOnce)
{
    const UnitPtr unit = AddSelected(Kind::Surface, {.Name = "Ajax"});
    Open(unit);
    Testing::PaintCounter map(WindowMain::Get().Canvas());
    Testing::PaintCounter selected(WindowMain::Get().SelectedUnitPanel());
    // Lets the paints caused by opening happen first; the counters are then zeroed, so only the
    // moves below count.
    QApplication::processEvents();
    map.paints = selected.paints = 0;

    TypeInto(id->TextName(), QStringLiteral("Achilles"));
    QApplication::processEvents();
    EXPECT_EQ(map.paints, 0) << "typing alone writes nothing";
    Leave();
    QApplication::processEvents();
    EXPECT_EQ(map.paints, 1);
    EXPECT_EQ(selected.paints, 1);

    QTest::mouseClick(tags->Check(QStringLiteral("CheckName")), Qt::LeftButton);
    QApplication::processEvents();
    // The count runs on: one paint for the name and one more for the box.
    EXPECT_EQ(map.paints, 2);
}

} // namespace
