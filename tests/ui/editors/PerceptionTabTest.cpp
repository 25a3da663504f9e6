// Editing what Blue and Red are shown of a unit on its Perception tab, on the real widgets of every kind's panel:
// opening by the file's side, the unit's side and its records, writing nothing; each press, Space and choice as
// a versioned edit, announced once; the reset after a side change; a move and another window under the open
// panel; a unit that left the scenario; and a saved scenario holding the history an edit made.
#include "PerceptionFixture.h"

#include "files/ScenarioFiles.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "movement/UnitRemoval.h"
#include "shell/App.h"
#include "shell/Json.h"
#include "shell/SameText.h"
#include "ui/main/CanvasMap.h"
#include "JsonReading.h"

#include <QFile>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Game::Perception::CPerception;
using Game::Perception::PerceptionPtr;
using Game::Unit::Kind;
using Game::UnitPtr;
using Side = PerceptionPanel::Side;
// Short names that keep the tables below readable.
constexpr Side B = PerceptionPanel::Blue;
constexpr Side R = PerceptionPanel::Red;
// A marker, not a number of seconds: `Make` tests for it and then adds a calendar year to the
// record's own start.
constexpr int Year = Testing::AYearOn;

// Every kind whose editor has a Perception tab.
std::vector<Kind> PerceptionKinds()
{
    return {Kind::Installation, Kind::Air,  Kind::Subsurface,   Kind::Sonobuoy,
            Kind::Surface,      Kind::Vehicle, Kind::LandFormation};
}

// Which of a record's flags are on: none, the panel's first detail box's, all five, or all but that one.
enum class Flags { None, First, All, AllButFirst };

// A record as the tests write it: times in seconds from the movement clock, its type a row of the kind's list
// (-1: empty, -2: a type in no list).
struct Rec {
    // The defaults give the record that a fresh Visible press makes: {"Blue", 0} starts at the
    // clock, lasts a year, is shown as Unknown with the first type of the list and has no detail
    // on.
    const char* side;
    int start;
    int end = Year; // a calendar year after the start
    const char* shows = "Unknown";
    int type = 0;
    Flags flags = Flags::None;
    // Needed for a record that carries an older one on: it starts at 0 but keeps the detection of
    // its forerunner, for example -60.
    std::optional<int> detected; // at the start
};

// This order is also the order of the digits in `Text`, so "10000" means course and speed alone.
bool CPerception::* const AllFlags[] = {&CPerception::ShowCourseSpeed, &CPerception::ShowAltitude,
                                        &CPerception::ShowDepth, &CPerception::ShowClass, &CPerception::ShowName};

QString TypeOf(Kind kind, int row)
{
    if (row == -1)
        return {};
    if (row == -2)
        return QStringLiteral("Bathythermograph");
    // The tables use rows 0 to 2, so each kind tested here needs at least three types in its list.
    return Game::Unit::TypeList(kind).at(row);
}

// The record a table row stands for on a unit of the kind, whose panel's first detail box is `first`.
CPerception Make(const Rec& row, Kind kind, bool CPerception::* first)
{
    // Times are taken from the clock as it stands at the call. Records given to a unit and rows
    // built for comparison agree just as long as the clock has not moved in between.
    const auto clock = Game::Status::CurrentPositionTime;
    CPerception record(QString::fromLatin1(row.side));
    record.PositionTimeStart = clock.AddSeconds(row.start);
    // An end of `Year` counts from the record's start, any other end from the clock. The row
    // {"Blue", -60, 0} therefore ends at the clock itself, while {"Blue", -60} ends a year after
    // the moment 60 seconds before it.
    record.PositionTimeEnd = row.end == Year ? record.PositionTimeStart.AddYears(1) : clock.AddSeconds(row.end);
    // A row without its own detection time was detected when it started.
    record.DetectionTime = clock.AddSeconds(row.detected.value_or(row.start));
    record.ShowAsSide = QString::fromLatin1(row.shows);
    record.ShowAsType = TypeOf(kind, row.type);
    for (auto flag : AllFlags) {
        const bool isFirst = flag == first;
        // If the first detail is course and speed, `First` gives the digits 10000, `All` gives
        // 11111 and `AllButFirst` gives 01111. The last stands for a record whose one visible flag
        // was switched off while the others carried over.
        record.*flag = row.flags == Flags::All || (row.flags == Flags::First && isFirst) ||
                       (row.flags == Flags::AllButFirst && !isFirst);
    }
    return record;
}

// Turns a record into one line with its times in seconds from the clock, so a failed comparison
// can be read directly. A record ended now reads like "Blue [-60, 0) detected -60 as Red / ...
// flags 10000". One running for a year from -60, at a clock of 2024-05-06 12:00:00, ends at
// 31535940, which is 365 days less the 60 seconds.
std::string Text(const CPerception& r)
{
    const auto clock = Game::Status::CurrentPositionTime;
    const auto from = [&](const Shell::GameTime& t) { return std::to_string(t.Seconds() - clock.Seconds()); };
    std::string flags;
    for (auto flag : AllFlags)
        flags += r.*flag ? '1' : '0';
    return r.SeenBySide.toStdString() + " [" + from(r.PositionTimeStart) + ", " + from(r.PositionTimeEnd) +
           ") detected " + from(r.DetectionTime) + " as " + r.ShowAsSide.toStdString() + " / " +
           r.ShowAsType.toStdString() + " flags " + flags;
}

// A snapshot has to be of texts. The vector holds shared pointers, so a copy of it would point at
// the same records and follow every edit made in place.
std::vector<std::string> Texts(const std::vector<PerceptionPtr>& records)
{
    std::vector<std::string> texts;
    for (const auto& record : records)
        texts.push_back(Text(*record));
    return texts;
}

// Sends the rows through the same `Make` and `Text` as real records, so both sides of a comparison
// have one form. The order of the rows counts.
std::vector<std::string> Texts(const std::vector<Rec>& rows, Kind kind, bool CPerception::* first)
{
    std::vector<std::string> texts;
    for (const Rec& row : rows)
        texts.push_back(Text(Make(row, kind, first)));
    return texts;
}

class PerceptionTabTest : public Testing::PerceptionTabTest {
protected:
    // The unit's records as the rows give them, in order.
    static void GiveRecords(Game::Unit::CUnit& unit, const std::vector<Rec>& rows, bool CPerception::* first)
    {
        // Each row becomes a new record appended to what the unit already has, so several records
        // for one side stand in the order of the table, which decides the one found first.
        for (const Rec& row : rows)
            unit.PerceptionArray.push_back(std::make_shared<CPerception>(Make(row, unit.GetKind(), first)));
    }

    // The flag behind the first detail box, read from the panel's own row. It differs between
    // kinds, which is why the tables say `Flags::First` instead of naming a flag.
    static bool CPerception::* FirstField(Kind kind) { return Editors::PerceptionRowOf(kind).details.front()->field; }
    static QString SideName(Side side) { return side == B ? QStringLiteral("Blue") : QStringLiteral("Red"); }
    // Puts the control's name together from the side and the detail's role: with the role "Depth",
    // Blue's box is "CheckBlueDepth". It is the box of the flag that `FirstField` gives.
    static PressCheckBox* FirstDetail(PerceptionPanel* panel, Side side)
    {
        return panel->Check(QStringLiteral("Check") + SideName(side) +
                            QString::fromLatin1(panel->Row().details.front()->role));
    }
    // Focus comes first, as it would for a user who tabs to the control and then presses the key.
    static void Space(QWidget* control)
    {
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Space);
    }
};

// ---- Opening ----

enum class HalfShows { Hidden, Unseen, Seen };

// What one side's half of the panel must show. The defaults describe a half that holds no record:
// first row in both pop-ups and no detail checked.
struct HalfWanted {
    HalfShows shows;
    int record = -1;      // the index of the record it holds
    int sideRow = 0;      // -1: the record's side is in no row, "Unknown" shown, the pop-up disabled
    int typeRow = 0;
    bool first = false;   // the first detail box checked
};

TEST_F(PerceptionTabTest, OpeningByTheFileTheUnitAndItsRecordsWritesNothing)
{
    enum class PanelShows { Editable, Disabled, Hidden };
    using H = HalfShows;
    // The shown-side pop-up has four rows: Unknown 0, Neutral 1, Blue 2 and Red 3. That is not the
    // numbering of the Identification tab, where Neutral is 0. The cases for a player leave out
    // `blue` and `red`, because the loop does not read them unless the panel is editable.
    const struct {
        const char* what;
        const char* file;
        const char* unit;
        std::vector<Rec> records;
        PanelShows panel;
        HalfWanted blue, red;
    } cases[] = {
        {"a Blue unit Red sees", "Referee", "Blue", {{"Red", -60, Year, "Red", 1, Flags::First}}, PanelShows::Editable,
         {H::Hidden}, {H::Seen, 0, 3, 1, true}},
        {"a Blue unit Red does not see", "Referee", "Blue", {}, PanelShows::Editable, {H::Hidden}, {H::Unseen}},
        {"a Red unit Blue sees", "Referee", "Red", {{"Blue", -60, Year, "Neutral", 2}}, PanelShows::Editable,
         {H::Seen, 0, 1, 2}, {H::Hidden}},
        {"a Neutral unit both see", "Referee", "Neutral",
         {{"Red", -60, Year, "Unknown", 0}, {"Blue", -30, Year, "Blue", 1, Flags::First}}, PanelShows::Editable,
         {H::Seen, 1, 2, 1, true}, {H::Seen, 0, 0, 0}},
        {"an Unknown unit is a Neutral one", "Referee", "Unknown", {{"Blue", -60, Year, "Red", 0, Flags::All}},
         PanelShows::Editable, {H::Seen, 0, 3, 0, true}, {H::Unseen}},
        {"sides and types in other case", "Referee", "blue", {{"Red", -60, Year, "red"}}, PanelShows::Editable,
         {H::Hidden}, {H::Seen, 0, 3, 0}},
        {"a record that ends at the clock is over, one that starts there in force", "Referee", "Neutral",
         {{"Blue", -60, 0, "Red"}, {"Red", 0, Year, "Red"}}, PanelShows::Editable, {H::Unseen}, {H::Seen, 1, 3, 0}},
        {"of two records in force the first", "Referee", "Neutral",
         {{"Blue", -120, Year, "Red"}, {"Blue", -60, Year, "Neutral"}}, PanelShows::Editable, {H::Seen, 0, 3, 0},
         {H::Unseen}},
        {"a side and a type in no list", "Referee", "Neutral",
         {{"Blue", -60, Year, "Friendly", -2}, {"Red", -60, Year, "", -1}}, PanelShows::Editable,
         {H::Seen, 0, -1, 0}, {H::Seen, 1, -1, 0}},
        {"the unit's own side holds nothing", "Referee", "Red", {{"Red", -60, Year, "Red"}}, PanelShows::Editable,
         {H::Unseen}, {H::Hidden}},
        {"a player's own unit", "Blue", "Blue", {{"Red", -60, Year, "Red"}}, PanelShows::Disabled},
        {"a player's own unit, other case", "Red", "red", {{"Blue", -60, Year, "Red"}}, PanelShows::Disabled},
        {"a player and the other side's unit", "Blue", "Red", {{"Blue", -60, Year, "Red"}}, PanelShows::Hidden},
        {"a player and a Neutral unit", "Red", "Neutral", {}, PanelShows::Hidden},
        {"a player and an Unknown unit", "Blue", "Unknown", {}, PanelShows::Hidden},
    };
    for (Kind kind : PerceptionKinds()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(Game::Unit::InfoOf(kind).defaultType) + ": " + c.what);
            // The file's side has to be set before the panel opens, since the opening decides by
            // it whether the panel can be edited, is disabled or is hidden.
            Game::Status::PlayerSide = QString::fromLatin1(c.file);
            const UnitPtr unit = AddSelected(kind, {.Side = c.unit});
            GiveRecords(*unit, c.records, FirstField(kind));
            // Taken after the records are given and before the opening, for the comparison once
            // the windows are gone.
            const auto before = Texts(unit->PerceptionArray);
            Testing::SignalRecorder recorder;

            PerceptionPanel* panel = OpenPerception(unit);

            // `isHidden` asks whether the panel itself was hidden, whatever the state of its
            // window. Hidden and disabled are separate outcomes, and `IsOpen` is expected to be
            // true in neither of them.
            EXPECT_EQ(panel->isHidden(), c.panel == PanelShows::Hidden);
            EXPECT_EQ(panel->isEnabled(), c.panel != PanelShows::Disabled);
            EXPECT_EQ(panel->IsOpen(), c.panel == PanelShows::Editable);
            for (Side side : {B, R}) {
                SCOPED_TRACE(SideName(side).toStdString());
                const HalfWanted& wanted = side == B ? c.blue : c.red;
                PressCheckBox* visible = panel->CheckVisible(side);
                PressCheckBox* detail = FirstDetail(panel, side);
                QComboBox* sidePopup = panel->PopupSide(side);
                QComboBox* typePopup = panel->PopupUnit(side);
                if (c.panel != PanelShows::Editable) {
                    // As made: nothing looked up, nothing filled.
                    EXPECT_FALSE(panel->Group(side)->isHidden());
                    // `isEnabledTo(panel)` leaves the panel's own state out of account. Inside a
                    // disabled panel `isEnabled` would be false for each control and could not
                    // tell a box made enabled from one made disabled.
                    EXPECT_TRUE(visible->isEnabledTo(panel) && !visible->isChecked());
                    EXPECT_FALSE(detail->isEnabledTo(panel) || detail->isChecked());
                    EXPECT_EQ(sidePopup->count() + typePopup->count(), 0);
                    EXPECT_FALSE(sidePopup->isEnabledTo(panel) || typePopup->isEnabledTo(panel));
                    EXPECT_EQ(panel->Held(side), nullptr);
                    continue;
                }
                EXPECT_EQ(panel->Group(side)->isHidden(), wanted.shows == H::Hidden);
                EXPECT_EQ(sidePopup->count(), 4) << "filled also in a hidden group";
                EXPECT_EQ(typePopup->count(), Game::Unit::TypeList(kind).size());
                const bool seen = wanted.shows == H::Seen;
                // Compares pointers: the half must hold the unit's own record, not an equal copy,
                // and null when the side does not see the unit.
                EXPECT_EQ(panel->Held(side), seen ? unit->PerceptionArray.at(std::size_t(wanted.record)) : nullptr);
                EXPECT_EQ(visible->isChecked(), seen);
                EXPECT_TRUE(visible->isEnabled());
                EXPECT_EQ(detail->isEnabled(), seen);
                EXPECT_EQ(detail->isChecked(), wanted.first);
                // A wanted row of -1 still expects row 0 on view, so "Friendly" appears as
                // Unknown. The next check tells this apart from a record that really says Unknown:
                // the pop-up is disabled for the first and enabled for the second.
                EXPECT_EQ(sidePopup->currentIndex(), std::max(wanted.sideRow, 0));
                EXPECT_EQ(sidePopup->isEnabled(), seen && wanted.sideRow >= 0);
                EXPECT_EQ(typePopup->currentIndex(), wanted.typeRow);
                EXPECT_EQ(typePopup->isEnabled(), seen);
            }
            // Both windows are closed before the records are compared, so the test also covers
            // anything that closing might write.
            host.reset();
            editor.reset();
            EXPECT_EQ(Texts(unit->PerceptionArray), before);
            EXPECT_TRUE(recorder.changes.empty()) << recorder.Names().join(u' ').toStdString();
            EXPECT_TRUE(Game::Status::IsScenarioSaved);
            // The player's side is global and outlives the round, so it is set back to the referee
            // here.
            Game::Status::PlayerSide = QStringLiteral("Referee");
        }
    }
}

// ---- Edits ----

enum class Act { Visible, Detail, SpaceVisible, SpaceDetail, SideRow, TypeRow };
// One user action on one side's half. `row` is read for the two pop-up actions alone.
struct Press {
    Side side;
    Act act;
    int row = 0;
};

// Each case runs on a Neutral unit of every kind; a detail is the panel's first detail box.
TEST_F(PerceptionTabTest, EachPressAndChoiceIsOneVersionedEdit)
{
    // The rules of an edit, at clock 0. Changing {"Blue", -60, Year, "Red", 1} ends it at 0 and
    // adds a record from 0 that lasts a year from its own start and keeps the detection at -60. A
    // record that already starts at 0 is changed in place. Hiding ends an older record at 0 but
    // takes out one begun at 0. A record made by showing the side takes the type the pop-up still
    // displays, hence row 1 in the cases where the withdrawn record had it.
    const struct {
        const char* what;
        std::vector<Rec> before;
        std::vector<Press> presses;
        std::vector<Rec> after;
        // Counts announcements, not new records: two presses at one clock add one version but are
        // announced twice.
        int edits; // announced, each marking the scenario unsaved
    } cases[] = {
        {"showing a side makes a record shown as Unknown, of the shown type", {}, {{B, Act::Visible}},
         {{"Blue", 0}}, 1},
        {"showing and hiding at one clock leave the list as it was", {{"Red", -60}},
         {{B, Act::Visible}, {B, Act::Visible}}, {{"Red", -60}}, 2},
        {"hiding ends a record begun earlier", {{"Blue", -60}}, {{B, Act::Visible}}, {{"Blue", -60, 0}}, 1},
        {"hiding and showing give an older record back with the end it had",
         {{"Blue", -60, 3600, "Red", 1, Flags::First}}, {{B, Act::Visible}, {B, Act::Visible}},
         {{"Blue", -60, 3600, "Red", 1, Flags::First}}, 2},
        {"a record begun now and withdrawn comes back new, though another ended now",
         {{"Blue", -120, 0, "Neutral", 2}, {"Blue", 0, Year, "Red", 1, Flags::First}},
         {{B, Act::Visible}, {B, Act::Visible}}, {{"Blue", -120, 0, "Neutral", 2}, {"Blue", 0, Year, "Unknown", 1}}, 2},
        {"a detail at a later clock ends the record and carries it on",
         {{"Blue", -60, Year, "Red", 1}}, {{B, Act::Detail}},
         {{"Blue", -60, 0, "Red", 1}, {"Blue", 0, Year, "Red", 1, Flags::First, -60}}, 1},
        {"two presses at one clock version once", {{"Blue", -60, Year, "Red", 1}}, {{B, Act::Detail}, {B, Act::Detail}},
         {{"Blue", -60, 0, "Red", 1}, {"Blue", 0, Year, "Red", 1, Flags::None, -60}}, 2},
        {"a detail and a type at one clock change the one version", {{"Blue", -60, Year, "Red", 1}},
         {{B, Act::Detail}, {B, Act::TypeRow, 2}},
         {{"Blue", -60, 0, "Red", 1}, {"Blue", 0, Year, "Red", 2, Flags::First, -60}}, 2},
        {"an edit, a hide and a show at one clock make a fresh record", {{"Blue", -60, Year, "Red", 1, Flags::First}},
         {{B, Act::Detail}, {B, Act::Visible}, {B, Act::Visible}},
         {{"Blue", -60, 0, "Red", 1, Flags::First}, {"Blue", 0, Year, "Unknown", 1}}, 3},
        {"flags the panel has no box for carry over", {{"Blue", -60, Year, "Unknown", 0, Flags::All}},
         {{B, Act::Detail}}, {{"Blue", -60, 0, "Unknown", 0, Flags::All}, {"Blue", 0, Year, "Unknown", 0,
                                                                          Flags::AllButFirst, -60}},
         1},
        {"a choice on a record begun now changes it in place", {{"Blue", 0}}, {{B, Act::SideRow, 2}},
         {{"Blue", 0, Year, "Blue"}}, 1},
        {"choosing the row shown writes nothing", {{"Blue", -60, Year, "Red"}}, {{B, Act::SideRow, 3}},
         {{"Blue", -60, Year, "Red"}}, 0},
        {"a side or type in no list is kept by a detail", {{"Blue", -60, Year, "Friendly", -2}}, {{B, Act::Detail}},
         {{"Blue", -60, 0, "Friendly", -2}, {"Blue", 0, Year, "Friendly", -2, Flags::First, -60}}, 1},
        {"Space is a press", {}, {{B, Act::SpaceVisible}, {B, Act::SpaceDetail}}, {{"Blue", 0, Year, "Unknown", 0,
                                                                                    Flags::First}},
         2},
        {"where a file left two records in force the edits stay on the one shown",
         {{"Blue", -120, Year, "Red"}, {"Blue", -60, Year, "Neutral"}}, {{B, Act::Detail}, {B, Act::Detail}},
         {{"Blue", -120, 0, "Red"}, {"Blue", -60, Year, "Neutral"}, {"Blue", 0, Year, "Red", 0, Flags::None, -120}}, 2},
        {"Red's edits leave Blue's record alone",
         {{"Blue", -60, Year, "Red", 1, Flags::First}, {"Red", -60, Year, "Blue", 2}},
         {{R, Act::Detail}, {R, Act::SideRow, 1}},
         {{"Blue", -60, Year, "Red", 1, Flags::First},
          {"Red", -60, 0, "Blue", 2},
          {"Red", 0, Year, "Neutral", 2, Flags::First, -60}},
         2},
    };
    for (Kind kind : PerceptionKinds()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(Game::Unit::InfoOf(kind).defaultType) + ": " + c.what);
            // On a Neutral unit both groups are on view, so a case may press controls of either
            // side.
            const UnitPtr unit = AddSelected(kind, {.Side = "Neutral"});
            GiveRecords(*unit, c.before, FirstField(kind));
            PerceptionPanel* panel = OpenPerception(unit);
            // Created after the opening, so that the presses alone are counted.
            Testing::SignalRecorder recorder;

            for (const Press& press : c.presses) {
                switch (press.act) {
                case Act::Visible: QTest::mouseClick(panel->CheckVisible(press.side), Qt::LeftButton); break;
                case Act::Detail: QTest::mouseClick(FirstDetail(panel, press.side), Qt::LeftButton); break;
                case Act::SpaceVisible: Space(panel->CheckVisible(press.side)); break;
                case Act::SpaceDetail: Space(FirstDetail(panel, press.side)); break;
                case Act::SideRow:
                    // `Pick` chooses by text, so the row of the table is first turned into the
                    // caption standing there. Choosing the row already shown is a case of its own
                    // and must announce nothing.
                    Pick(panel->PopupSide(press.side), panel->PopupSide(press.side)->itemText(press.row));
                    break;
                case Act::TypeRow:
                    Pick(panel->PopupUnit(press.side), panel->PopupUnit(press.side)->itemText(press.row));
                    break;
                }
            }
            // Lets anything still queued by the presses run before the records and the panel are
            // compared.
            QApplication::processEvents();

            EXPECT_EQ(Texts(unit->PerceptionArray), Texts(c.after, kind, FirstField(kind)));
            EXPECT_EQ(recorder.Count("UnitChanged"), c.edits) << recorder.Names().join(u' ').toStdString();
            // Showing and hiding at one clock leaves the same list as before, yet both were edits,
            // so the scenario counts as unsaved.
            EXPECT_EQ(Game::Status::IsScenarioSaved, c.edits == 0);
            // The panel shows what is stored: a side it shows sees the unit exactly while it holds the side's
            // record in force, whose details and shown side the controls show.
            for (Side side : {B, R}) {
                SCOPED_TRACE(SideName(side).toStdString());
                const PerceptionPtr held = panel->Held(side);
                // Checks both directions: a held record must be in force on this unit, and where
                // none is held the unit must have no current record for that side. A panel that
                // forgot a record would fail the second.
                EXPECT_TRUE(held ? Game::Perception::HoldsInForce(*unit, held)
                                 : !unit->GetCurrentPerception(SideName(side), false));
                EXPECT_EQ(panel->CheckVisible(side)->isChecked(), held != nullptr);
                EXPECT_EQ(FirstDetail(panel, side)->isEnabled(), held != nullptr);
                // The test for null comes first, so the flag is read through the member pointer on
                // a held record alone.
                EXPECT_EQ(FirstDetail(panel, side)->isChecked(), held && (*held).*FirstField(kind));
                if (held) {
                    // Case does not matter here. A disabled pop-up is let through because a shown
                    // side that is in no list, such as "Friendly", cannot match any row.
                    EXPECT_TRUE(Shell::SameText(panel->PopupSide(side)->currentText(), held->ShowAsSide) ||
                                !panel->PopupSide(side)->isEnabled());
                }
            }
            editor.reset();
            // The saved flag is global, so it is set back by hand; otherwise the edits of one case
            // could show up in the check of the next.
            Game::Status::IsScenarioSaved = true;
        }
    }
}

TEST_F(PerceptionTabTest, EveryEditRefreshesTheMapAndTheSelectedUnitPanel)
{
    const UnitPtr unit = AddSelected(Kind::Surface, {.Side = "Red"});
    PerceptionPanel* panel = OpenPerception(unit);
    // Counts a widget's paint events by means of an event filter. The filter returns false, so the
    // widget still receives each event and paints as usual. The counter is a child of the widget
    // it watches, which then owns it.
    const auto paints = [](QWidget* widget) {
        struct Counter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        };
        auto* counter = new Counter;
        counter->setParent(widget);
        widget->installEventFilter(counter);
        return counter;
    };
    auto* map = paints(WindowMain::Get().Canvas());
    auto* selected = paints(WindowMain::Get().SelectedUnitPanel());
    // Works off the paints still pending from the opening, so they are not taken for the effect of
    // the first edit.
    QApplication::processEvents();
    // The order matters: the unit starts unseen, so the Visible press has to come first to enable
    // the name box and the side pop-up that the next two edits use.
    const std::function<void()> edits[] = {
        [&] { QTest::mouseClick(panel->CheckVisible(B), Qt::LeftButton); },
        [&] { QTest::mouseClick(panel->Check(QStringLiteral("CheckBlueName")), Qt::LeftButton); },
        [&] { Pick(panel->PopupSide(B), QStringLiteral("Red")); },
    };
    for (const auto& edit : edits) {
        // Both counters start again from zero for each edit, so a repaint caused by one cannot
        // stand in for a missing one after the next.
        map->paints = selected->paints = 0;
        edit();
        QApplication::processEvents();
        // At least one, because Qt may merge several updates into a single paint or paint more
        // than once.
        EXPECT_GE(map->paints, 1);
        EXPECT_GE(selected->paints, 1);
    }
}

// ---- Reset ----

TEST_F(PerceptionTabTest, ASideChangeLeavesNeitherSideSeeingTheUnit)
{
    // Where the unit becomes Red, Red's own group is hidden and Blue's shown. A Neutral unit
    // belongs to neither, so both groups are on view.
    const struct {
        const char* what;
        const char* to;
        bool blueShown, redShown;
    } cases[] = {
        {"to Red", "Red", true, false},
        {"to Neutral", "Neutral", true, true},
    };
    for (Kind kind : PerceptionKinds()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(Game::Unit::InfoOf(kind).defaultType) + " " + c.what);
            const UnitPtr unit = AddSelected(kind, {.Side = "Blue"});
            // One record for the other side and one for the unit's own side, which the panel does
            // not show. The change of side has to clear both.
            GiveRecords(*unit, {{"Red", -60, Year, "Red", 1, Flags::First}, {"Blue", -60}}, FirstField(kind));
            // The second argument puts the Identification panel into the same window. The side is
            // changed there, as a user would do it, and the perception panel learns of it through
            // the host's `ResetSide`.
            PerceptionPanel* panel = OpenPerception(unit, true);

            Pick(editorId->PopupSide(), QString::fromLatin1(c.to));

            EXPECT_EQ(editor->resets, 1);
            EXPECT_TRUE(unit->PerceptionArray.empty());
            EXPECT_EQ(panel->Group(B)->isHidden(), !c.blueShown);
            EXPECT_EQ(panel->Group(R)->isHidden(), !c.redShown);
            for (Side side : {B, R}) {
                EXPECT_EQ(panel->Held(side), nullptr);
                EXPECT_TRUE(panel->CheckVisible(side)->isEnabled() && !panel->CheckVisible(side)->isChecked());
                EXPECT_FALSE(FirstDetail(panel, side)->isEnabled() || FirstDetail(panel, side)->isChecked());
                EXPECT_EQ(panel->PopupSide(side)->currentIndex(), 0);
                EXPECT_EQ(panel->PopupUnit(side)->currentIndex(), 0);
                EXPECT_FALSE(panel->PopupSide(side)->isEnabled() || panel->PopupUnit(side)->isEnabled());
                // A reset that filled the pop-ups again without emptying them would leave 8 rows
                // here.
                EXPECT_EQ(panel->PopupSide(side)->count(), 4) << "the rows of the opening, once";
                EXPECT_EQ(panel->PopupUnit(side)->count(), Game::Unit::TypeList(kind).size());
            }
            EXPECT_TRUE(panel->IsOpen());

            // The side sees the unit again only through its Visible box.
            QTest::mouseClick(panel->CheckVisible(B), Qt::LeftButton);
            // The expected row has type 0 and no flags. The old record had type 1 and a detail on,
            // so anything the panel still remembered of it would show here.
            EXPECT_EQ(Texts(unit->PerceptionArray), Texts(std::vector<Rec>{{"Blue", 0}}, kind, FirstField(kind)));
            editor.reset();
        }
    }
}

TEST_F(PerceptionTabTest, AResetForAnUnknownSideShowsBothGroups)
{
    const UnitPtr unit = AddSelected(Kind::Sonobuoy, {.Side = "Red"});
    PerceptionPanel* panel = OpenPerception(unit);
    ASSERT_TRUE(panel->Group(R)->isHidden());
    // The side is written straight into the unit, so nothing but the explicit `Reset` below tells
    // the panel about it. Red's group was hidden until then because the unit was Red's own.
    unit->Side = QStringLiteral("Unknown");
    panel->Reset();
    EXPECT_FALSE(panel->Group(B)->isHidden() || panel->Group(R)->isHidden());
    // The group that has just appeared must also work: a press has to give Red a record.
    QTest::mouseClick(panel->CheckVisible(R), Qt::LeftButton);
    EXPECT_NE(panel->Held(R), nullptr);
}

// ---- Under an open panel ----

TEST_F(PerceptionTabTest, AMoveUnderTheOpenPanelSetsItAgainAtEachClock)
{
    const UnitPtr unit = AddSelected(Kind::Surface, {.Side = "Red"});
    Game::Status::CurrentTurnTime = Game::Status::CurrentPositionTime;
    // In force from -60 to 60, so it covers the clock at the opening but runs out within the move,
    // which ends at 180.
    const PerceptionPtr ending = Give(*unit, "Blue", -60, 60);
    PerceptionPanel* panel = OpenPerception(unit);
    ASSERT_EQ(panel->Held(B), ending);
    const auto start = Game::Status::CurrentPositionTime;

    Game::Movement::StartMove();
    // Waits while running the event loop, which the move needs in order to go on, and gives up
    // after 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return Game::Status::Phase == Game::Status::PostMovementPhase; }, 5000));

    ASSERT_EQ(Game::Status::CurrentPositionTime, start.AddSeconds(180));
    EXPECT_EQ(panel->Held(B), nullptr) << "the record ended during the move";
    EXPECT_FALSE(panel->CheckVisible(B)->isChecked());
    EXPECT_FALSE(panel->Check(QStringLiteral("CheckBlueName"))->isEnabled());
    // The old record ended at 60 and the clock stands at 180, so showing the side again makes a
    // second record that starts at 180. The side was unseen in between, and that gap has to remain
    // in the history.
    QTest::mouseClick(panel->CheckVisible(B), Qt::LeftButton);
    ASSERT_EQ(unit->PerceptionArray.size(), 2u);
    EXPECT_EQ(ending->PositionTimeEnd, start.AddSeconds(60)) << "an ended record is never stretched";
    EXPECT_EQ(panel->Held(B)->PositionTimeStart, start.AddSeconds(180));

    Game::Movement::UndoMove();
    QApplication::processEvents();
    EXPECT_EQ(Game::Status::CurrentPositionTime, start);
    // With the clock back at 0 the record from -60 to 60 is in force again, and the panel must
    // hold that very object without being opened anew.
    EXPECT_EQ(panel->Held(B), ending) << "back at the start, the record of then";
    EXPECT_TRUE(panel->CheckVisible(B)->isChecked());
}

TEST_F(PerceptionTabTest, AnotherWindowsEditIsShownAndEditedOn)
{
    const UnitPtr unit = AddSelected(Kind::Air, {.Side = "Red"});
    const PerceptionPtr older = Give(*unit, "Blue", -60);
    PerceptionPanel* panel = OpenPerception(unit);
    // A second window on the same unit, open together with the first, so each panel has to cope
    // with edits it did not make.
    Testing::PerceptionHost other(unit);
    auto* otherPanel = other.Add<PerceptionPanel>(QPoint(20, 38));
    ASSERT_TRUE(other.Show());

    // The first edit ends `older` at the clock and adds a version that starts there, so the record
    // the first panel opened with is no longer the one in force.
    QTest::mouseClick(otherPanel->Check(QStringLiteral("CheckBlueAltitude")), Qt::LeftButton);
    ASSERT_TRUE(editor->Show());
    EXPECT_TRUE(panel->Check(QStringLiteral("CheckBlueAltitude"))->isChecked());
    QTest::mouseClick(panel->Check(QStringLiteral("CheckBlueClass")), Qt::LeftButton);

    // Two records are the old one and a single version carrying both details. Had the first panel
    // gone on writing to the record it opened with, the class flag would be on `older`, which the
    // checks below rule out.
    ASSERT_EQ(unit->PerceptionArray.size(), 2u) << "the second edit amends the version the first made";
    const PerceptionPtr version = unit->PerceptionArray.back();
    EXPECT_TRUE(version->ShowAltitude && version->ShowClass);
    EXPECT_FALSE(older->ShowAltitude || older->ShowClass);
    EXPECT_TRUE(App::ErrorLog().filter(QStringLiteral("Exception")).isEmpty()) << App::ErrorLog().join(u'\n').toStdString();
}

TEST_F(PerceptionTabTest, RecordsTakenAwayUnannouncedAreNotWrittenAndTheRefusalLogged)
{
    const UnitPtr unit = AddSelected(Kind::Air, {.Side = "Red"});
    Give(*unit, "Blue", -60);
    PerceptionPanel* panel = OpenPerception(unit);
    // No signal is sent, so the panel still displays a record that the unit no longer has when the
    // press below arrives.
    unit->PerceptionArray.clear(); // as a careless window might, announcing nothing
    Testing::SignalRecorder recorder;

    QTest::mouseClick(panel->Check(QStringLiteral("CheckBlueCourseSpeed")), Qt::LeftButton);

    EXPECT_TRUE(unit->PerceptionArray.empty());
    EXPECT_TRUE(recorder.changes.empty());
    // The refusal must be logged exactly once, under the panel, the control and the event that led
    // to it.
    EXPECT_EQ(App::ErrorLog().filter(QStringLiteral("Exception at ContainerPerceptionAir.CheckBlueCourseSpeed.MouseDown"))
                  .size(),
              1)
        << App::ErrorLog().join(u'\n').toStdString();
    EXPECT_FALSE(panel->CheckVisible(B)->isChecked()) << "the panel shows the side unseen again";
    EXPECT_FALSE(panel->Check(QStringLiteral("CheckBlueCourseSpeed"))->isEnabled());
}

TEST_F(PerceptionTabTest, NothingReachesAUnitThatLeftTheScenario)
{
    // Two ways for a unit to leave: the whole scenario is reset, or this unit alone is removed.
    // The window stays open on it in both.
    const struct {
        const char* what;
        std::function<void(const UnitPtr&)> leave;
    } cases[] = {
        {"scenario reset", [](const UnitPtr&) { Game::Reset(); }},
        {"unit taken out", [](const UnitPtr& unit) { Game::RemoveUnits({unit}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitPtr unit = AddSelected(Kind::Subsurface, {.Side = "Neutral"});
        Give(*unit, "Blue", -60);
        PerceptionPanel* panel = OpenPerception(unit);
        const auto before = Texts(unit->PerceptionArray);
        c.leave(unit);
        QApplication::processEvents();
        // Created after the unit has left, so that announcements of the leaving itself are not
        // counted.
        Testing::SignalRecorder recorder;

        // One press of each sort: a detail on the held record, hiding a side that sees the unit,
        // and showing one that does not. None may change the records or announce anything.
        QTest::mouseClick(panel->Check(QStringLiteral("CheckBlueDepth")), Qt::LeftButton);
        QTest::mouseClick(panel->CheckVisible(B), Qt::LeftButton);
        QTest::mouseClick(panel->CheckVisible(R), Qt::LeftButton);

        EXPECT_EQ(Texts(unit->PerceptionArray), before);
        EXPECT_TRUE(recorder.changes.empty()) << recorder.Names().join(u' ').toStdString();
        // The boxes keep the state they had before the presses, so the panel does not pretend that
        // an edit took place.
        EXPECT_TRUE(panel->CheckVisible(B)->isChecked() && !panel->CheckVisible(R)->isChecked());
        editor.reset();
        // Set again by hand so that the next case starts with a scenario counted as loaded.
        Game::Status::IsScenarioLoaded = true;
    }
}

// ---- A saved scenario ----

// A referee file of one Red aircraft that Blue has seen since three minutes before the clock.
constexpr const char* SmallScenario = R"({
  "File": "Referee", "Korvane Version": "2.3", "IsIntegerFile": true,
  "Scenario": {"ScenarioName": "Perception", "LastId": 1, "CurrentTrackNumber": 4101,
               "CurrentPlayerTrackNumber": 9000, "Phase": 0, "TypeOfMap": 0},
  "TypeOfGame": 0,
  "Time": {"CurrentTurnTime": "1985-06-01 06:00:00", "CurrentPositionTime": "1985-06-01 06:00:00",
           "CurrentTurnInterval": {"Minutes": 3, "Seconds": 0}},
  "Turns": [{"TurnTime": "1985-06-01 06:00:00", "TurnInterval": {"Minutes": 3, "Seconds": 0}}],
  "Objects": ["A001"],
  "Units": [{"IdNum": "A001", "Side": "Red", "TrackNumber": 4101, "Name": "Bear 1", "Number": 1,
             "UnitClass": "Tu-95", "UnitType": "AC Patrol", "X": 0, "Y": 0, "ShowSunk": false,
             "IsActiveRadar": false, "IsActiveSonar": false, "PositionTimeCreated": "1985-06-01 05:50:00",
             "PositionTimeDeleted": "1986-06-01 06:00:00", "Altitude": 9000000, "AssignedAltitude": 0,
             "Climb": 0, "Descend": 0, "FormationMovement": false, "Speed": 400000, "Course": 270000,
             "Range": -100000, "WpDistance": 0, "PastWaypointArray1": [], "FutureWaypointArray1": [],
             "PerceptionArray": [{"PositionTimeStart": "1985-06-01 05:57:00", "PositionTimeEnd": "1986-06-01 05:57:00",
                                  "DetectionTime": "1985-06-01 05:55:00", "SeenBySide": "Blue",
                                  "ShowAsSide": "Red", "ShowAsType": "AC Patrol", "ShowAltitude": false,
                                  "ShowClass": true, "ShowCourseSpeed": true, "ShowDepth": false,
                                  "ShowName": false}]}],
  "Formations": []
})";

TEST_F(PerceptionTabTest, ASavedScenarioHoldsTheOldRecordEndedAtTheClockAndItsNewVersion)
{
    const QString path = home.File("Scenarios/Perception/Referee.json");
    QDir().mkpath(QFileInfo(path).path());
    {
        // The inner block closes the file, and so writes out what is buffered, before the scenario
        // is loaded from the same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Shell::Json::Dump(Testing::Tree(SmallScenario)) + '\n'); // a scenario file is one line
    }
    ASSERT_TRUE(Game::File::LoadFile(path)) << App::ErrorLog().join(u'\n').toStdString();
    ASSERT_EQ(Game::UnitArray.size(), 1u);
    const UnitPtr aircraft = Game::UnitArray.front();
    // The unit comes from the file and not from `AddSelected`, so the test has to select it
    // itself.
    Game::Status::SelectedUnit = aircraft;
    PerceptionPanel* panel = OpenPerception(aircraft);
    ASSERT_TRUE(panel->CheckVisible(B)->isChecked());

    // One detail pressed at 06:00:00 on a record that began at 05:57:00: an edit at a later clock,
    // which has to give two records.
    QTest::mouseClick(panel->Check(QStringLiteral("CheckBlueAltitude")), Qt::LeftButton);
    EXPECT_FALSE(Game::Status::IsScenarioSaved);
    ASSERT_TRUE(Game::File::SaveFile(path));

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const auto document = Testing::Tree(saved.readAll());
    const Shell::Json::Value records = document.at("Units").at(0).at("PerceptionArray");
    // The old record now ends at the clock, 06:00:00, and is otherwise as loaded. The new one
    // starts there and ends on 1986-06-01 at 06:00:00, a year after its own start, not at 05:57:00
    // like the old one. Both keep the detection at 05:55:00, and altitude is the one flag that
    // differs.
    const Shell::Json::Value wanted = Shell::Json::Value::parse(R"([
        {"PositionTimeStart": "1985-06-01 05:57:00", "PositionTimeEnd": "1985-06-01 06:00:00",
         "DetectionTime": "1985-06-01 05:55:00", "SeenBySide": "Blue", "ShowAsSide": "Red", "ShowAsType": "AC Patrol",
         "ShowAltitude": false, "ShowClass": true, "ShowCourseSpeed": true, "ShowDepth": false, "ShowName": false},
        {"PositionTimeStart": "1985-06-01 06:00:00", "PositionTimeEnd": "1986-06-01 06:00:00",
         "DetectionTime": "1985-06-01 05:55:00", "SeenBySide": "Blue", "ShowAsSide": "Red", "ShowAsType": "AC Patrol",
         "ShowAltitude": true, "ShowClass": true, "ShowCourseSpeed": true, "ShowDepth": false, "ShowName": false}
    ])");
    EXPECT_EQ(records, wanted) << records.dump(1);
    // The edit had marked the scenario unsaved; writing the file has to clear that again.
    EXPECT_TRUE(Game::Status::IsScenarioSaved);
}

} // namespace
