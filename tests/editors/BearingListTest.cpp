// The passive-bearing list in the core: which bearings it lists, the emitters it offers and their texts, beam
// lengths and widths, making a bearing from a blank row, the shown side kept by time, deleting or ending a
// bearing, and the refresh that keeps blank rows while a move runs.
#include "EditsFixture.h"
#include "editors/BearingList.h"
#include "model/UnitKinds.h"

#include <gtest/gtest.h>

namespace {

using namespace Editors;
using Game::PassiveBearings::BearingPtr;
using Game::PassiveBearings::CBearing;
using Game::Unit::Kind;
using Game::UnitPtr;
using Testing::At;

class BearingListTest : public Testing::EditsTest {
protected:
    void SetUp() override
    {
        EditsTest::SetUp();
        // The clock is copied once, so the offsets used in the tests are all counted from the same
        // moment.
        clock = Game::Status::CurrentPositionTime;
        observer = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Side = "Blue", .Name = "Avon"});
        emitter = Testing::AddUnit<Game::Unit::CAirUnit>({.Side = "Red", .Name = "Bear"});
        // The track number is set because the emitter's text begins with it: this unit is listed
        // as "4321  Bear".
        emitter->TrackNumber = 4321;
    }

    // A bearing of the observer on the emitter over [start, end), seconds from the clock; appended to its list.
    BearingPtr Hold(std::int64_t start, std::int64_t end, const UnitPtr& on = nullptr)
    {
        auto bearing = std::make_shared<CBearing>();
        bearing->Observer = observer;
        bearing->Emitter = on ? on : emitter;
        bearing->Type = QStringLiteral("ES");
        bearing->Label = QStringLiteral("Kelvin Hughes");
        bearing->ShowAsSide = QStringLiteral("Unknown");
        bearing->BeamWidth = 15;
        bearing->BeamLength = 800;
        bearing->PositionTimeStart = clock.AddSeconds(start);
        bearing->PositionTimeEnd = clock.AddSeconds(end);
        // The bearing goes straight into the unit's list, behind the back of any BearingList. Such
        // a list learns of it only through Fill or Refresh.
        observer->BearingArray.push_back(bearing);
        return bearing;
    }

    // The rows' bearings: the index of each in the observer's list, -1 for a blank row.
    std::vector<int> Links(const BearingList& list) const
    {
        std::vector<int> links;
        const auto& held = observer->BearingArray;
        // A row whose bearing has left the observer's list would give the list's size and not -1,
        // so it can't be mistaken for a blank row.
        for (const auto& row : list.Rows())
            links.push_back(row.bearing ? int(std::ranges::find(held, row.bearing) - held.begin()) : -1);
        return links;
    }

    QStringList Cells(const BearingList& list, int row) const
    {
        QStringList cells;
        for (int column = 0; column < BearingColumns; ++column)
            cells << list.CellText(row, column);
        return cells;
    }

    // A blank row given a type, then an emitter, at the clock; its index.
    int Made(BearingList& list, const char* type = "ES", const UnitPtr& on = nullptr)
    {
        const int row = list.AddBlank();
        // These are EXPECT checks because googletest's ASSERT macros return without a value and
        // can't be used in a function that returns one. The row is addressed by its id, not by its
        // index.
        EXPECT_TRUE(list.ChooseType(list.Rows()[row].id, QString::fromLatin1(type)));
        const auto id = list.Rows()[row].id;
        // Only this step is wrapped in Edited, because choosing the emitter is what adds the
        // bearing to the unit.
        EXPECT_TRUE(Edited(observer, [&] { return list.ChooseEmitter(id, on ? on : emitter, clock); }));
        return row;
    }

    Shell::GameTime clock;
    UnitPtr observer, emitter;
};

TEST_F(BearingListTest, ListsTheBearingsEndingAfterTheClockThatNameAnEmitter)
{
    // This local pointer is the unit's owner. The bearing refers to its emitter weakly, so
    // resetting the pointer below leaves a bearing whose emitter has expired.
    auto gone = Testing::MakeUnit<Game::Unit::CSurfaceUnit>({.Side = "Red"});
    Hold(-60, 0);                 // ends at the clock
    Hold(-60, 1);                 // ends a second later
    Hold(60, 120);                // starts after the clock, as after an undone move
    Hold(-60, 60)->Emitter.reset(); // read without an emitter
    Hold(-60, 60, gone);          // its emitter no longer exists
    Hold(-120, -60);              // ended before
    Hold(-60, 60);
    gone.reset();
    // The last bearing loses its start time and must still be listed: what counts is an end after
    // the clock and an emitter that exists.
    observer->BearingArray.back()->PositionTimeStart.reset();

    BearingList list(observer);
    list.Fill(clock);

    // Of the seven bearings, index 0 ends exactly at the clock and is left out, while index 1 ends
    // one second later and is kept. Index 2 starts later but is kept too, and so is index 6.
    // Indexes 3 and 4 have no emitter and 5 is over.
    EXPECT_EQ(Links(list), (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(observer->BearingArray.size(), 7u) << "nothing is dropped from the unit";
    EXPECT_EQ(Cells(list, 0), (QStringList{"ES", "4321  Bear", "Kelvin Hughes", "Unknown", "15"}));
}

TEST_F(BearingListTest, BeamLengthsByTheKindsOfObserverAndEmitter)
{
    // The length depends on both kinds. A surface observer gets 250 on a surface unit, 800 on an
    // air unit and 50 on the others tried. An air observer gets 1000, 1500 and 800 in the same
    // order. Observers that are neither surface, subsurface nor air get 50 here.
    const struct {
        Kind observer, emitter;
        std::int64_t length;
    } cases[] = {
        {Kind::Surface, Kind::Surface, 250},      {Kind::Surface, Kind::Air, 800},
        {Kind::Surface, Kind::Subsurface, 50},    {Kind::Surface, Kind::Installation, 50},
        {Kind::Subsurface, Kind::Surface, 250},   {Kind::Subsurface, Kind::Air, 500},
        {Kind::Subsurface, Kind::Vehicle, 50},    {Kind::Air, Kind::Surface, 1000},
        {Kind::Air, Kind::Air, 1500},             {Kind::Air, Kind::Subsurface, 800},
        {Kind::Air, Kind::Sonobuoy, 800},         {Kind::Sonobuoy, Kind::Surface, 50},
        {Kind::LandFormation, Kind::Air, 50},     {Kind::Vehicle, Kind::Surface, 50},
        {Kind::Installation, Kind::Air, 50},      {Kind::ReferencePoint, Kind::Surface, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Game::Unit::InfoOf(c.observer).defaultType) + " on " +
                     Game::Unit::InfoOf(c.emitter).defaultType);
        // Freshly made units are enough, since the cases differ in nothing but the two kinds.
        EXPECT_EQ(CalcBeamLength(*Game::Unit::MakeUnit(c.observer), *Game::Unit::MakeUnit(c.emitter)), c.length);
    }
}

TEST_F(BearingListTest, TheEmitterMenuOffersTheOtherSidesUnitsNotDeletedAtTheClock)
{
    // The fixture's emitter would show up in the menu, so the scenario is emptied and only the
    // observer is put back.
    Game::UnitArray.clear();
    Game::UnitArray.push_back(observer);
    // Sides are compared without regard to case, so "blue" counts as the observer's own side. A
    // unit deleted exactly at the clock is left out, and one deleted a second later is offered.
    // The text is the track number, then the name, then the class in brackets, with a count in
    // front of the class when there is more than one unit: "(2x Frigate)" but "(Trawler)". With
    // neither name nor class only the track number is left, and the count of 3 is not shown.
    const struct {
        const char* side;
        const char* name;
        const char* unitClass;
        std::int64_t number, track;
        std::int64_t deletedIn; // seconds from the clock
        const char* entry;      // nullptr: not offered
    } units[] = {
        {"Red", "Alpha", "Frigate", 2, 1001, 3600, "1001  Alpha  (2x Frigate)"},
        {"Neutral", "", "Trawler", 1, 1002, 3600, "1002  (Trawler)"},
        {"Blue", "Wingman", "", 1, 1003, 3600, nullptr},
        {"blue", "Wingman", "", 1, 1004, 3600, nullptr},
        {"Red", "Sunk", "", 1, 1005, 0, nullptr},
        {"Red", "Sinking", "", 1, 1006, 1, "1006  Sinking"},
        {"Unknown", "", "", 3, 123456, 3600, "123456"},
        {"Red", "", "Kilo", 3, 1007, 3600, "1007  (3x Kilo)"},
    };
    for (const auto& u : units) {
        auto unit = Testing::AddUnit<Game::Unit::CSubsurfaceUnit>({.Side = u.side, .Name = u.name});
        unit->UnitClass = QString::fromLatin1(u.unitClass);
        unit->Number = u.number;
        unit->TrackNumber = u.track;
        unit->PositionTimeDeleted = clock.AddSeconds(u.deletedIn);
    }
    Game::UnitArray.back()->PositionTimeCreated = clock.AddSeconds(600); // made later: still offered

    BearingList list(observer);
    const int row = list.AddBlank();
    // A type has to be chosen first, because the emitter menu of a row without one is empty.
    list.ChooseType(list.Rows()[row].id, QStringLiteral("ES"));
    const BearingList::Menu menu = list.MenuAt(row, BearingEmitter, clock);

    // The wanted entries keep the table's order, so the comparison also checks that the menu
    // follows the order in which the units were added.
    QStringList wanted;
    for (const auto& u : units)
        if (u.entry)
            wanted << QString::fromLatin1(u.entry);
    EXPECT_EQ(menu.entries, wanted);
    // The sizes must agree before the loop uses one index for both lists, hence an ASSERT.
    ASSERT_EQ(menu.emitters.size(), std::size_t(wanted.size()));
    for (std::size_t i = 0; i < menu.emitters.size(); ++i)
        EXPECT_EQ(Game::Unit::ShortUnitLine(Game::Unit::PartsOf(*menu.emitters[i])), wanted[qsizetype(i)]) << "each entry carries its unit";
}

TEST_F(BearingListTest, MenusByCellAndRowState)
{
    BearingList list(observer);
    // The bearing is added after the list was made, so it gets its row from the Fill that follows.
    // It takes row 0 and the blank row comes after it as row 1.
    Hold(-60, 60);
    list.Fill(clock);
    const int blank = list.AddBlank();
    const QStringList types{"ES", "Sonar"}, sides{"Friendly", "Hostile", "Neutral", "Unknown"}, none;
    const QStringList emitters{"4321  Bear"};
    const auto entries = [&](int row, int column) { return list.MenuAt(row, column, clock).entries; };

    // A blank row shows prompts in its first three cells, together with the side and the beam
    // width that its bearing will start with.
    EXPECT_EQ(Cells(list, blank), (QStringList{"Type", "Select emitter", "Add label", "Unknown", "20"}));
    EXPECT_EQ(entries(blank, BearingType), types);
    EXPECT_EQ(entries(blank, BearingEmitter), none) << "no type chosen";
    EXPECT_EQ(entries(blank, BearingShowAs), none);
    // The menus open in steps: choosing a type opens the emitter menu, and the shown side stays
    // closed until the row has a bearing.
    list.ChooseType(list.Rows()[blank].id, QStringLiteral("Sonar"));
    EXPECT_EQ(list.CellText(blank, BearingType), "Sonar");
    EXPECT_EQ(entries(blank, BearingEmitter), emitters);
    EXPECT_EQ(entries(blank, BearingShowAs), none) << "no emitter chosen";
    for (int column : {BearingLabel, BearingWidth})
        EXPECT_EQ(entries(blank, column), none);
    // Label and width have no menu, and on a blank row they can't be typed into either, since
    // there is no bearing yet to store them in.
    EXPECT_FALSE(list.IsTyped(blank, BearingLabel) || list.IsTyped(blank, BearingWidth));

    const int tied = 0;
    EXPECT_EQ(entries(tied, BearingType), types);
    EXPECT_EQ(entries(tied, BearingEmitter), emitters);
    EXPECT_EQ(entries(tied, BearingShowAs), sides);
    EXPECT_TRUE(list.IsTyped(tied, BearingLabel) && list.IsTyped(tied, BearingWidth));
    EXPECT_FALSE(list.IsTyped(tied, BearingShowAs));
    // The two rows have indexes 0 and 1, so asking for row 2 must give an empty menu and not read
    // past the end.
    for (int column : {BearingType, BearingEmitter, BearingShowAs})
        EXPECT_EQ(entries(2, column), none) << "below the last row";
}

TEST_F(BearingListTest, ABlankRowGivenATypeAndAnEmitterMakesItsBearing)
{
    // The type in force when the emitter is chosen sets the beam length. A surface observer on an
    // air emitter gets 800 with ES, as by the kinds, and 100 with Sonar. Going from Sonar to ES
    // before choosing the emitter gives 800, so nothing is left over from the first choice.
    const struct {
        const char* what;
        std::vector<const char*> types; // chosen in this order
        const char* type;
        std::int64_t length;
    } cases[] = {
        {"ES", {"ES"}, "ES", 800},
        {"Sonar", {"Sonar"}, "Sonar", 100},
        {"Sonar, then ES", {"Sonar", "ES"}, "ES", 800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        observer->BearingArray.clear();
        BearingList list(observer);
        const int row = list.AddBlank();
        const auto id = list.Rows()[row].id;
        EXPECT_FALSE(list.ChooseEmitter(id, emitter, clock)) << "no type yet";
        for (const char* type : c.types)
            EXPECT_TRUE(list.ChooseType(id, QString::fromLatin1(type)));
        // A type outside the two that the menu offers is refused, and the row keeps the one it
        // has.
        EXPECT_FALSE(list.ChooseType(id, QStringLiteral("Radar")));

        EXPECT_TRUE(Edited(observer, [&] { return list.ChooseEmitter(id, emitter, clock); }));

        ASSERT_EQ(observer->BearingArray.size(), 1u);
        const CBearing& b = *observer->BearingArray[0];
        EXPECT_EQ(Links(list), std::vector<int>{0});
        EXPECT_EQ(b.Observer.lock(), observer);
        EXPECT_EQ(b.Emitter.lock(), emitter);
        EXPECT_EQ(b.Type, c.type);
        EXPECT_EQ(b.Label, "Add label");
        EXPECT_EQ(b.ShowAsSide, "Unknown");
        EXPECT_EQ(b.BeamWidth, 20);
        EXPECT_EQ(b.BeamLength, c.length);
        EXPECT_EQ(b.PositionTimeStart, clock);
        EXPECT_EQ(b.PositionTimeEnd, At("2025-05-06 12:00:00"));
        EXPECT_EQ(Cells(list, row), (QStringList{c.type, "4321  Bear", "Add label", "Unknown", "20"}));

        // In the ES cases Sonar would be a real change, so its refusal shows that the type is
        // fixed once the row has its bearing. The observer is refused as an emitter too.
        EXPECT_FALSE(Edited(observer, [&] { return list.ChooseType(id, QStringLiteral("Sonar")); }));
        EXPECT_FALSE(Edited(observer, [&] { return list.ChooseEmitter(id, observer, clock); }));
        EXPECT_EQ(b.Type, c.type);
        EXPECT_EQ(b.Emitter.lock(), emitter);
    }
}

TEST_F(BearingListTest, TheChosenUnitItselfBecomesTheEmitterWhileItMayStillBePicked)
{
    // Two units share a track number of five digits: the entry carries its own unit.
    auto first = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Side = "Red", .Name = "First"});
    // Both units have the same track number, so a lookup by number could pick the wrong one. The
    // choice therefore has to carry the unit itself.
    auto second = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Side = "Red", .Name = "Second"});
    first->TrackNumber = second->TrackNumber = 12345;
    BearingList list(observer);
    Made(list, "ES", first);
    EXPECT_EQ(observer->BearingArray.at(0)->Emitter.lock(), first);
    EXPECT_EQ(observer->BearingArray.at(0)->BeamLength, 250);

    // The actions capture the variable second by reference, so they act on the unit it holds when
    // they run. The loop below gives it a fresh unit for each case.
    const struct {
        const char* what;
        std::function<void()> meanwhile;
    } refused[] = {
        {"deleted while the menu was open", [&] { second->PositionTimeDeleted = clock; }},
        {"now of the observer's side", [&] { second->Side = QStringLiteral("Blue"); }},
        {"taken out of the scenario", [&] { std::erase(Game::UnitArray, second); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        auto copy = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.Side = "Red"});
        second = copy;
        const int row = list.AddBlank();
        const auto id = list.Rows()[row].id;
        list.ChooseType(id, QStringLiteral("ES"));
        // The change falls between choosing the type and choosing the emitter, so the list has to
        // test the unit again at the moment of choice and can't rely on what the menu offered
        // earlier.
        c.meanwhile();
        // The local pointer keeps the unit alive even after it is taken out of the scenario. The
        // refusal there must come from the unit's absence in the array, not from a dead pointer.
        EXPECT_FALSE(Edited(observer, [&] { return list.ChooseEmitter(id, copy, clock); }));
        EXPECT_EQ(list.CellText(row, BearingEmitter), "Select emitter");
        // The one bearing is the one made for the first unit; the refused choices added none.
        EXPECT_EQ(observer->BearingArray.size(), 1u);
    }
    EXPECT_FALSE(list.ChooseEmitter(999, emitter, clock)) << "a row that has gone";
}

TEST_F(BearingListTest, TheShownSideIsKeptByTime)
{
    // A bearing that began before the clock has already been shown with its old side, so it is
    // ended and followed by a copy. One that starts at the clock or later has no such past and is
    // changed in place.
    const struct {
        const char* what;
        std::int64_t start; // the bearing's, seconds from the clock
        bool versioned;
    } cases[] = {
        {"made at the clock", 0, false},
        {"made in an earlier turn", -180, true},
        {"starting after the clock", 180, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        observer->BearingArray.clear();
        const BearingPtr old = Hold(c.start, 3600);
        BearingList list(observer);
        list.Fill(clock);
        // The id is taken once and used throughout. It still finds the row after the row has gone
        // over to the new bearing.
        const auto id = list.Rows()[0].id;

        EXPECT_FALSE(Edited(observer, [&] { return list.ChooseShowAs(id, QStringLiteral("Unknown"), clock); }))
            << "as it is";
        // "Ally" is not among the four sides on offer, so it is refused like the unchanged side
        // above.
        EXPECT_FALSE(Edited(observer, [&] { return list.ChooseShowAs(id, QStringLiteral("Ally"), clock); }));
        EXPECT_TRUE(Edited(observer, [&] { return list.ChooseShowAs(id, QStringLiteral("Hostile"), clock); }));

        EXPECT_EQ(list.CellText(0, BearingShowAs), "Hostile");
        if (!c.versioned) {
            EXPECT_EQ(observer->BearingArray.size(), 1u);
            EXPECT_EQ(old->ShowAsSide, "Hostile");
            EXPECT_EQ(old->PositionTimeStart, clock.AddSeconds(c.start));
            continue;
        }
        ASSERT_EQ(observer->BearingArray.size(), 2u);
        const CBearing& next = *observer->BearingArray[1];
        EXPECT_EQ(Links(list), std::vector<int>{1});
        EXPECT_EQ(old->ShowAsSide, "Unknown");
        // The old bearing ends at the very moment the new one starts. An end time is not part of
        // the span, so the two neither overlap nor leave a gap.
        EXPECT_EQ(old->PositionTimeEnd, clock);
        EXPECT_EQ(next.ShowAsSide, "Hostile");
        EXPECT_EQ(next.PositionTimeStart, clock);
        EXPECT_EQ(next.PositionTimeEnd, At("2025-05-06 12:00:00"));
        EXPECT_EQ(next.Label, old->Label);
        EXPECT_EQ(next.BeamWidth, old->BeamWidth);
        EXPECT_EQ(next.BeamLength, old->BeamLength);
        EXPECT_EQ(next.Type, old->Type);
        EXPECT_EQ(next.Emitter.lock(), emitter);
        EXPECT_EQ(next.Observer.lock(), observer);

        // The second change comes at the same clock, when the row's bearing has only just begun.
        // Another copy would leave one of no length behind.
        EXPECT_TRUE(Edited(observer, [&] { return list.ChooseShowAs(id, QStringLiteral("Neutral"), clock); }));
        EXPECT_EQ(observer->BearingArray.size(), 2u) << "the copy began now: changed in place";
    }
}

TEST_F(BearingListTest, NoEditExtendsABearingThatEndedMeanwhile)
{
    const BearingPtr bearing = Hold(-180, 3600);
    BearingList list(observer);
    list.Fill(clock);
    const auto id = list.Rows()[0].id;
    // The end is moved after the list was filled, so the row still shows a bearing that is over.
    // The edits must look at the bearing's end again and not trust the row.
    bearing->PositionTimeEnd = clock; // its emitter was deleted while the move ran

    EXPECT_FALSE(Edited(observer, [&] { return list.ChooseShowAs(id, QStringLiteral("Hostile"), clock); }));
    EXPECT_FALSE(Edited(observer, [&] { return list.StoreLabel(0, QStringLiteral("late"), clock); }));
    EXPECT_FALSE(Edited(observer, [&] { return list.StoreBeamWidth(0, QStringLiteral("40"), clock); }));
    // The result tells whether the unit was written, not whether a row was removed: here the row
    // goes and the answer is still false.
    EXPECT_FALSE(Edited(observer, [&] { return list.Delete(0, clock); })) << "the row goes, the unit is as it was";
    EXPECT_TRUE(list.Rows().empty());
    EXPECT_EQ(observer->BearingArray.size(), 1u);
    EXPECT_EQ(bearing->PositionTimeEnd, clock);
    EXPECT_EQ(bearing->ShowAsSide, "Unknown");
}

TEST_F(BearingListTest, DeletingRemovesABearingBegunNowAndEndsAnyOther)
{
    Hold(0, 3600);
    const BearingPtr earlier = Hold(-180, 3600);
    Hold(180, 3600);
    BearingList list(observer);
    list.Fill(clock);
    list.AddBlank();
    EXPECT_FALSE(Edited(observer, [&] { return list.Delete(3, clock); })) << "a blank row: nothing to write";
    EXPECT_EQ(list.Rows().size(), 3u);
    // Row 3 went with the blank row, so both indexes are now outside the list. The first call
    // returns false, which lets the second one run as well.
    EXPECT_FALSE(Edited(observer, [&] { return list.Delete(3, clock) || list.Delete(-1, clock); })) << "no row";
    EXPECT_EQ(list.Rows().size(), 3u);

    EXPECT_TRUE(Edited(observer, [&] { return list.Delete(0, clock); }));
    // Removing the first bearing moves the others down by one in the unit's list. The rows hold
    // the bearings themselves and not their positions, so the label stored next reaches the right
    // one.
    EXPECT_EQ(Links(list), (std::vector<int>{0, 1})) << "the others still show their own bearings";
    EXPECT_TRUE(Edited(observer, [&] { return list.StoreLabel(0, QStringLiteral("Type 1022"), clock); }));
    EXPECT_EQ(earlier->Label, "Type 1022");
    // This one starts 180 seconds after the clock. Ending it at the clock would put its end before
    // its start, so it is removed like the one begun now.
    EXPECT_TRUE(Edited(observer, [&] { return list.Delete(1, clock); }));
    // The last one began earlier, so it stays in the unit with its end set to the clock, and only
    // its row goes.
    EXPECT_TRUE(Edited(observer, [&] { return list.Delete(0, clock); }));

    EXPECT_TRUE(list.Rows().empty());
    EXPECT_EQ(observer->BearingArray, std::vector<BearingPtr>{earlier});
    EXPECT_EQ(earlier->PositionTimeEnd, clock);
    EXPECT_EQ(earlier->PositionTimeStart, clock.AddSeconds(-180)) << "it ends after it starts";
    list.Fill(clock);
    EXPECT_TRUE(list.Rows().empty()) << "listed no more at this clock";
}

TEST_F(BearingListTest, LabelAndBeamWidthChangeInPlace)
{
    const BearingPtr bearing = Hold(-180, 3600);
    BearingList list(observer);
    list.Fill(clock);
    const int blank = list.AddBlank();

    EXPECT_TRUE(Edited(observer, [&] { return list.StoreLabel(0, QString(), clock); }));
    EXPECT_EQ(bearing->Label, "");
    EXPECT_FALSE(Edited(observer, [&] { return list.StoreLabel(blank, QStringLiteral("x"), clock); }));

    // The cases run one after another on the same bearing, so a refused text expects the width
    // left by the case before it. After "360" the texts "0", "361", "-5" and "12.5" leave 360
    // standing. A width is a whole number from 1 to 360, in whatever form it is typed: "45.0"
    // gives 45 and "1e2" gives 100. Unlike an arc's angle, a width out of range is refused and not
    // limited.
    const struct {
        const char* text;
        std::int64_t width; // the stored width after it
    } widths[] = {{"40", 40}, {"1", 1}, {"360", 360}, {"0", 360}, {"361", 360}, {"-5", 360}, {"12.5", 360},
                  {"abc", 360}, {"", 360}, {" 45 ", 45}, {"45.0", 45}, {"1e2", 100}, {"nan", 100}};
    for (const auto& c : widths) {
        SCOPED_TRACE(c.text);
        list.StoreBeamWidth(0, QString::fromLatin1(c.text), clock);
        EXPECT_EQ(bearing->BeamWidth, c.width);
    }
    // The bearing began before the clock, yet there is no copy: label and width are changed in
    // place, whereas the shown side would have split it.
    EXPECT_EQ(observer->BearingArray.size(), 1u) << "not kept by time";
    EXPECT_EQ(bearing->PositionTimeStart, clock.AddSeconds(-180));
    EXPECT_EQ(bearing->BeamLength, 800) << "not recomputed";
    EXPECT_FALSE(list.StoreBeamWidth(blank, QStringLiteral("30"), clock));
    // In German the point separates thousands, so the text means 1000, which is beyond 360, and
    // not a width of 1.
    EXPECT_EQ(BeamWidthOfText(QStringLiteral("1.000"), QLocale(QLocale::German)), std::nullopt) << "1000";
    EXPECT_EQ(BeamWidthOfText(QStringLiteral("90"), QLocale(QLocale::German)), 90);
}

// The cells typed into store at each keystroke; a typing ending on a refused width puts back the width it opened
// on, one ending on a label keeps it, and a bearing that ended meanwhile is not written at all.
TEST_F(BearingListTest, ATypingEndingOnARefusedWidthPutsBackTheWidthItOpenedOn)
{
    // With an opening width of 15, "4" and "40" are stored in turn and "400" is refused, so
    // finishing goes back to 15 and not to 40. Ending on "4" keeps 4. A label has no refused
    // texts, so an emptied one stays empty.
    const struct {
        int column;
        std::vector<const char*> texts;
        std::int64_t width; // after the typing ends
        const char* label;
        bool refused;
    } cases[] = {
        {BearingWidth, {"4", "40", "400"}, 15, "Kelvin Hughes", true},
        {BearingWidth, {"3", "36", "360", "3601"}, 15, "Kelvin Hughes", true},
        {BearingWidth, {"4", "40", "4"}, 4, "Kelvin Hughes", false},
        {BearingWidth, {"2", ""}, 15, "Kelvin Hughes", true},
        {BearingLabel, {"T", "Ty", ""}, 15, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("ending on \"") + c.texts.back() + '"');
        observer->BearingArray.clear();
        const BearingPtr bearing = Hold(-180, 3600);
        BearingList list(observer);
        list.Fill(clock);
        // The clock is passed as a function, so that the typing can ask for the time again while
        // it is open.
        const std::unique_ptr<LiveTyping> typing = list.Typing(0, c.column, [this] { return clock; });
        ASSERT_NE(typing, nullptr);
        for (const char* text : c.texts)
            typing->Type(QString::fromLatin1(text));
        typing->Finish();
        EXPECT_EQ(bearing->BeamWidth, c.width);
        EXPECT_EQ(bearing->Label, QString::fromLatin1(c.label));
        // The refusal can still be read after the typing has finished, and it is empty when the
        // last text was accepted.
        EXPECT_EQ(typing->Refusal(), c.refused ? BeamWidthRefusal() : QString());
    }
    // The bearing left by the last case is used again here. That case typed a label only, so its
    // width is still 15, as the final check expects.
    BearingList list(observer);
    list.Fill(clock);
    const int blank = list.AddBlank();
    // Cells that are filled from a menu give no typing, and neither does the width of a blank row,
    // so callers have to be ready for null.
    for (int column : {BearingType, BearingEmitter, BearingShowAs})
        EXPECT_EQ(list.Typing(0, column, [this] { return clock; }), nullptr) << column;
    EXPECT_EQ(list.Typing(blank, BearingWidth, [this] { return clock; }), nullptr);

    const std::unique_ptr<LiveTyping> late = list.Typing(0, BearingWidth, [this] { return clock; });
    ASSERT_NE(late, nullptr);
    // The bearing ends after the typing was opened, so each keystroke has to check it anew. A
    // valid width such as 40 is then not stored.
    observer->BearingArray[0]->PositionTimeEnd = clock; // its emitter was deleted while the move ran
    EXPECT_FALSE(Edited(observer, [&] { return late->Type(QStringLiteral("40")); }));
    EXPECT_EQ(observer->BearingArray[0]->BeamWidth, 15);
}

TEST_F(BearingListTest, RefreshingKeepsBlankRowsAndFollowsTheUnitAndTheClock)
{
    Hold(-180, 3600);
    Hold(-180, 60); // b
    BearingList list(observer);
    list.Fill(clock);
    const int blank = list.AddBlank();
    list.ChooseType(list.Rows()[blank].id, QStringLiteral("Sonar"));
    // There are now four rows: the two bearings held, the blank Sonar row, and the bearing just
    // made, which is index 2 in the unit's list.
    Made(list);
    // Comparing ids shows that the rows are the same ones in the same order, which comparing cell
    // texts could not prove.
    const auto ids = [&] {
        std::vector<std::uint64_t> ids;
        for (const auto& row : list.Rows())
            ids.push_back(row.id);
        return ids;
    };
    const auto before = ids();

    EXPECT_FALSE(list.Refresh(clock)) << "the list's own edits leave nothing to refresh";
    EXPECT_EQ(ids(), before);

    // The second bearing ends exactly 60 seconds on, so its row is dropped. The blank row has no
    // bearing to end and stays in its place between the others.
    EXPECT_TRUE(list.Refresh(clock.AddSeconds(60))) << "b ends at the new clock";
    EXPECT_EQ(Links(list), (std::vector<int>{0, -1, 2}));
    EXPECT_EQ(list.CellText(1, BearingType), "Sonar") << "a blank row keeps its type";
    EXPECT_TRUE(list.Refresh(clock)) << "the move undone: b is listed again, after the rows there";
    // The returning bearing goes to the end and not back to its old second place, so the rows
    // already there don't shift.
    EXPECT_EQ(Links(list), (std::vector<int>{0, -1, 2, 1}));

    // With the unit's bearings gone, a refresh removes their rows and leaves the blank one. Clear
    // then removes the blank row as well.
    observer->BearingArray.clear(); // a side change
    EXPECT_TRUE(list.Refresh(clock));
    EXPECT_EQ(Links(list), std::vector<int>{-1});
    list.Clear();
    EXPECT_TRUE(list.Rows().empty());
}

} // namespace
