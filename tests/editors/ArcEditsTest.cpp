// The arc panels' edits in the core: the cells' texts in each panel's forms and locales, typed texts turned into
// fields with their limits, retyping a rounded value, and adding, deleting, moving and flagging arcs by row.
#include "EditsFixture.h"
#include "editors/ArcEdits.h"
#include "shell/Failure.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace Editors;
using Game::Display::Colors::Color;
using Game::RangeGraphics::CArc;

// The locales are passed in explicitly so that the expected texts don't hang on the machine's own
// settings. The two differ in the decimal sign: 12.5 is written "12.5" in English and "12,5" in
// German.
const QLocale English(QLocale::English);
const QLocale German(QLocale::German);

class ArcEditsTest : public Testing::EditsTest {
protected:
    // A unit whose list of the row holds arcs labelled by the letters given, in their order.
    Game::UnitPtr WithArcs(const ArcPanelRow& row, const char* labels)
    {
        auto unit = Testing::AddUnit<Game::Unit::CSurfaceUnit>();
        // Each letter becomes one arc, so "ABC" gives rows 0, 1 and 2. Fields other than the label
        // stay as a new CArc has them, and later checks on untouched arcs count on those defaults.
        for (const char* c = labels; *c; ++c) {
            auto arc = std::make_shared<CArc>();
            arc->Label = QString(QChar::fromLatin1(*c));
            ArcsOf(*unit, row).push_back(arc);
        }
        return unit;
    }
    static QString Labels(const Game::Unit::CUnit& unit, const ArcPanelRow& row)
    {
        QString labels;
        // The panel row holds a pointer to the unit's list member, so the same helper reads sensor
        // arcs or weapon arcs depending on the row given.
        for (const auto& arc : unit.*row.arcs)
            labels += arc->Label;
        return labels;
    }
};

TEST_F(ArcEditsTest, CellsShowTheirFieldsInTheirPanelsForms)
{
    // The form depends on panel and column. Ranges show at most two decimals in the locale's form,
    // without a thousands sign. Sensor angles show all their decimals with a point even in German,
    // so 0.125 stays "0.125". Weapon angles are rounded to one decimal in the locale's form, so
    // 22.54 shows as "22.5" and 22.5 in German as "22,5".
    const struct {
        const ArcPanelRow& row;
        int column;
        double value;
        const QLocale& locale;
        const char* text;
    } cases[] = {
        {SensorArcRow(), ArcMax, 12.5, English, "12.5"},
        {SensorArcRow(), ArcMax, 3.14159, English, "3.14"},
        {SensorArcRow(), ArcMax, 50, English, "50"},
        {SensorArcRow(), ArcMin, 1234.5, English, "1234.5"},
        {SensorArcRow(), ArcMax, 12.5, German, "12,5"},
        {SensorArcRow(), ArcStart, 22.5, German, "22.5"},
        {SensorArcRow(), ArcSpan, 0.125, German, "0.125"},
        {SensorArcRow(), ArcStart, 1234567.5, English, "1234567.5"},
        {WeaponArcRow(), ArcStart, 210, English, "210"},
        {WeaponArcRow(), ArcStart, 22.5, English, "22.5"},
        {WeaponArcRow(), ArcStart, 22.54, English, "22.5"},
        {WeaponArcRow(), ArcSpan, 22.5, German, "22,5"},
        {WeaponArcRow(), ArcMax, 3.14159, German, "3,14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.className) + " column " + std::to_string(c.column) + " " + c.text);
        CArc arc;
        // All four numbers get the same value, so a case tests only the form of its column's text,
        // not which field the column reads.
        arc.MinRange = arc.MaxRange = arc.StartAngle = arc.ArcAngle = c.value;
        EXPECT_EQ(ArcCellText(arc, c.row, c.column, c.locale), QString::fromLatin1(c.text));
    }
    CArc arc;
    // The blanks around the label must come through untouched, because a name is shown as it is
    // stored. The flag and colour columns have no text at all.
    arc.Label = QStringLiteral(" Sea Dart ");
    EXPECT_EQ(ArcCellText(arc, SensorArcRow(), ArcName), " Sea Dart ");
    for (int column : {ArcVisible, ArcColour, ArcFilled})
        EXPECT_EQ(ArcCellText(arc, SensorArcRow(), column), "") << column;
}

TEST_F(ArcEditsTest, TypedTextsReadInTheColumnsFormWithinTheirLimits)
{
    // An empty optional stands for a text that yields no number, which differs from a text that
    // yields 0: "-5" gives 0, while "-" gives nothing.
    const std::optional<double> keeps;
    // A number outside the limits is moved to the nearest limit and not refused: -5 becomes 0 for
    // a range, and 400 becomes 360 for an angle. A typed 360 stays 360 and does not wrap to 0.
    // Blanks around a number are ignored. Texts that are not finite numbers yield nothing, among
    // them "1e999", which is too large for a double. The name column never yields a number here,
    // even for "12".
    const struct {
        const ArcPanelRow& row;
        int column;
        const char* text;
        const QLocale& locale;
        std::optional<double> value;
    } cases[] = {
        {SensorArcRow(), ArcMin, "-5", English, 0},
        {SensorArcRow(), ArcMax, "12.5", English, 12.5},
        {SensorArcRow(), ArcMax, " 30 ", English, 30},
        {SensorArcRow(), ArcMax, "12,5", German, 12.5},
        {SensorArcRow(), ArcMax, "1e3", English, 1000},
        {SensorArcRow(), ArcStart, "400", English, 360},
        {SensorArcRow(), ArcSpan, "-1", English, 0},
        {SensorArcRow(), ArcStart, "360", English, 360},
        {SensorArcRow(), ArcStart, "22.5", German, 22.5},
        {WeaponArcRow(), ArcStart, "22,5", German, 22.5},
        {WeaponArcRow(), ArcSpan, "361", German, 360},
        {SensorArcRow(), ArcMax, "", English, keeps},
        {SensorArcRow(), ArcMax, "  ", English, keeps},
        {SensorArcRow(), ArcMax, "abc", English, keeps},
        {SensorArcRow(), ArcMax, "-", English, keeps},
        {SensorArcRow(), ArcMin, "nan", English, keeps},
        {SensorArcRow(), ArcStart, "inf", English, keeps},
        {SensorArcRow(), ArcMax, "1e999", English, keeps},
        {SensorArcRow(), ArcName, "12", English, keeps},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.className) + " column " + std::to_string(c.column) + " \"" + c.text + '"');
        EXPECT_EQ(ArcNumberOfText(QString::fromLatin1(c.text), c.row, c.column, c.locale), c.value);
    }
}

TEST_F(ArcEditsTest, EachKeystrokeStoresOnlyAChangeAndRetypingTheShownValueKeepsIt)
{
    const auto unit = WithArcs(SensorArcRow(), "A");
    CArc& arc = *unit->SensorArray[0];
    arc.MaxRange = 3.14159;
    // The typing is opened while the field holds 3.14159 and the cell shows "3.14". It has to
    // remember that pair from the start, since the field is overwritten by 3 and then 3.1 before
    // "3.14" is typed again.
    ArcTyping typing(unit, SensorArcRow(), 0, ArcMax, English);

    EXPECT_TRUE(Edited(unit, [&] { return typing.Type(QStringLiteral("3")); }));
    EXPECT_EQ(arc.MaxRange, 3);
    // "3." reads as 3, which the field already holds, so nothing is written and the unit counts as
    // unedited.
    EXPECT_FALSE(Edited(unit, [&] { return typing.Type(QStringLiteral("3.")); })) << "still 3";
    EXPECT_TRUE(Edited(unit, [&] { return typing.Type(QStringLiteral("3.1")); }));
    EXPECT_TRUE(Edited(unit, [&] { return typing.Type(QStringLiteral("3.14")); }));
    EXPECT_EQ(arc.MaxRange, 3.14159) << "the text the cell showed stands for the value it showed";
    // An emptied number cell holds no number, so the field keeps its last stored value. The name
    // typing below differs: there an empty text is a value like any other and is written.
    EXPECT_FALSE(Edited(unit, [&] { return typing.Type(QString()); }));
    EXPECT_EQ(arc.MaxRange, 3.14159);

    ArcTyping name(unit, SensorArcRow(), 0, ArcName, English);
    EXPECT_TRUE(Edited(unit, [&] { return name.Type(QString()); }));
    EXPECT_EQ(arc.Label, "") << "a name is stored as typed";
    EXPECT_TRUE(Edited(unit, [&] { return name.Type(QStringLiteral(" Type 965 ")); }));
    EXPECT_EQ(arc.Label, " Type 965 ");

    ArcTyping minimum(unit, SensorArcRow(), 0, ArcMin, English);
    // The text is limited before it is compared: -5 becomes 0, equal to the minimum the new arc
    // already has, so no write follows.
    EXPECT_FALSE(Edited(unit, [&] { return minimum.Type(QStringLiteral("-5")); })) << "0 already";
    EXPECT_TRUE(Edited(unit, [&] { return minimum.Type(QStringLiteral("30")); }));
    EXPECT_EQ(arc.MinRange, 30) << "a minimum beyond the maximum is taken as typed";

    // Opening a typing demands an arc at that row and a column that takes text. Row 1 is past the
    // single arc, the colour column is not typed into, and the unit's weapon list is empty, so
    // each constructor throws.
    EXPECT_THROW(ArcTyping(unit, SensorArcRow(), 1, ArcMax), Shell::CheckFailed);
    EXPECT_THROW(ArcTyping(unit, SensorArcRow(), 0, ArcColour), Shell::CheckFailed);
    EXPECT_THROW(ArcTyping(unit, WeaponArcRow(), 0, ArcMax), Shell::CheckFailed) << "no weapon arcs";
    // Editing the shown fields must leave the arc's tag and its two times as they were.
    EXPECT_EQ(arc.Tag, "");
    EXPECT_FALSE(arc.PositionTimeStart || arc.PositionTimeEnd);
}

// A typing that ends on a text holding no number puts back what the cell opened on, whatever prefix it stored on
// the way; one that ends on a number, or on a number held to the cell's limits, keeps it.
TEST_F(ArcEditsTest, ATypingEndingOnARefusedTextPutsBackTheValueItOpenedOn)
{
    // Take "5", "5e", "5e3", "5e3x" from an opening value of 7.5. "5e3" stores 5000, and "5e3x"
    // holds no number, so 5000 is still in the field when the typing ends and 7.5 is put back. By
    // contrast "400" for an angle is limited to 360, counts as accepted and stays, with no refusal
    // text.
    const struct {
        const ArcPanelRow& row;
        int column;
        std::vector<const char*> texts; // typed in turn
        double typing;                  // the field after the last of them
        double ended;                   // after the typing ends
        const char* refusal;            // empty when the last text stands
    } cases[] = {
        {SensorArcRow(), ArcMax, {"1", "12", "12x"}, 12, 7.5, "Type a number for Max (nmi)."},
        {SensorArcRow(), ArcMin, {"5", "5e", "5e3", "5e3x"}, 5000, 7.5, "Type a number for Min (nmi)."},
        {SensorArcRow(), ArcMax, {"4", "40", ""}, 40, 7.5, "Type a number for Max (nmi)."},
        {WeaponArcRow(), ArcStart, {"4", "40", "400"}, 360, 360, ""},
        {WeaponArcRow(), ArcSpan, {"-", "-1"}, 0, 0, ""},
        {SensorArcRow(), ArcMax, {"1", "1e", "1e3"}, 1000, 1000, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row.className) + " column " + std::to_string(c.column) + " ending on \"" +
                     c.texts.back() + '"');
        const auto unit = WithArcs(c.row, "A");
        CArc& arc = *ArcsOf(*unit, c.row)[0];
        arc.MinRange = arc.MaxRange = arc.StartAngle = arc.ArcAngle = 7.5;
        // This picks the field that the case's column edits, so the same checks serve all four
        // columns. The last branch stands for the span, the one remaining number column in the
        // table.
        const double CArc::* field = c.column == ArcMin     ? &CArc::MinRange
                                     : c.column == ArcMax   ? &CArc::MaxRange
                                     : c.column == ArcStart ? &CArc::StartAngle
                                                            : &CArc::ArcAngle;
        // The typing must be opened after the fields are set to 7.5, because the value found at
        // opening is the one that a refused ending restores.
        ArcTyping typing(unit, c.row, 0, c.column, English);
        for (const char* text : c.texts)
            typing.Type(QString::fromLatin1(text));
        EXPECT_EQ(arc.*field, c.typing);
        // The refusal already tells of the last text before the typing is finished. It names the
        // column in the words shown to the user.
        EXPECT_EQ(typing.Refusal(), QString::fromLatin1(c.refusal));
        const bool wrote = Edited(unit, [&] { return typing.Finish(); });
        // Finishing reports a write only if it changes the field: going from 12 back to 7.5 does,
        // while leaving 360 in place does not.
        EXPECT_EQ(wrote, c.typing != c.ended);
        EXPECT_EQ(arc.*field, c.ended);
        // A finished typing is inert. A second finish or a late keystroke must neither write nor
        // report a change, or it would overwrite the value settled on.
        EXPECT_FALSE(typing.Finish()) << "ended once";
        EXPECT_FALSE(typing.Type(QStringLiteral("99"))) << "nothing is typed after the end";
        EXPECT_EQ(arc.*field, c.ended);
    }
}

TEST_F(ArcEditsTest, TheAddButtonsArcs)
{
    const struct {
        const ArcPanelRow& row;
        const char* label;
        double start, span;
        Color color;
    } cases[] = {
        {SensorArcRow(), "New Sensor", 0, 0, Color::Rgb(255, 255, 0)},
        {WeaponArcRow(), "New Weapon", 210, 300, Color::Rgb(255, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.className);
        // Two arcs are there beforehand, so an index of 2 shows that the new arc goes to the end
        // of the list.
        const auto unit = WithArcs(c.row, "AB");
        int index = -1;
        // The lambda hands the index out through the capture and gives Edited the yes or no it
        // needs. Starting from -1 keeps an unset index from passing for a row.
        EXPECT_TRUE(Edited(unit, [&] { return (index = AddArc(unit, c.row)) >= 0; }));
        ASSERT_EQ(index, 2);
        // A shared_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
        const CArc& arc = *(unit.get()->*c.row.arcs)[2];
        EXPECT_EQ(arc.Label, c.label);
        EXPECT_EQ(arc.MinRange, 0);
        EXPECT_EQ(arc.MaxRange, 50);
        EXPECT_EQ(arc.StartAngle, c.start);
        EXPECT_EQ(arc.ArcAngle, c.span);
        EXPECT_EQ(arc.ArcColor, c.color);
        EXPECT_FALSE(arc.IsVisible || arc.IsFilled);
        EXPECT_EQ(arc.Tag, "");
        EXPECT_FALSE(arc.PositionTimeStart || arc.PositionTimeEnd);
        EXPECT_EQ(ArcCellText(arc, c.row, ArcStart), QString::number(c.start));
    }
}

TEST_F(ArcEditsTest, DeletingAndMovingByRow)
{
    // The target of a move is the arc's row once the move is done. Moving 0 to 2 in "ABC" takes A
    // out, leaving "BC", and puts it at row 2, giving "BCA". Rows outside the list, and a move
    // onto the same row, change nothing.
    const struct {
        const char* what;
        std::function<bool(const Game::UnitPtr&)> edit;
        const char* after; // the list's labels; the same as before when nothing was written
    } cases[] = {
        {"delete the second", [](auto& u) { return DeleteArc(u, WeaponArcRow(), 1); }, "AC"},
        {"delete the last", [](auto& u) { return DeleteArc(u, WeaponArcRow(), 2); }, "AB"},
        {"delete no row", [](auto& u) { return DeleteArc(u, WeaponArcRow(), -1); }, "ABC"},
        {"delete below the last", [](auto& u) { return DeleteArc(u, WeaponArcRow(), 3); }, "ABC"},
        {"first to last", [](auto& u) { return MoveArc(u, WeaponArcRow(), 0, 2); }, "BCA"},
        {"last to first", [](auto& u) { return MoveArc(u, WeaponArcRow(), 2, 0); }, "CAB"},
        {"first to second", [](auto& u) { return MoveArc(u, WeaponArcRow(), 0, 1); }, "BAC"},
        {"onto itself", [](auto& u) { return MoveArc(u, WeaponArcRow(), 1, 1); }, "ABC"},
        {"from no row", [](auto& u) { return MoveArc(u, WeaponArcRow(), -1, 0); }, "ABC"},
        {"off the list", [](auto& u) { return MoveArc(u, WeaponArcRow(), 0, 3); }, "ABC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto unit = WithArcs(WeaponArcRow(), "ABC");
        const bool wrote = Edited(unit, [&] { return c.edit(unit); });
        EXPECT_EQ(Labels(*unit, WeaponArcRow()), c.after);
        // Wrapping the text in a QByteArray compares the characters; comparing two plain char
        // pointers would compare addresses.
        EXPECT_EQ(wrote, QByteArray(c.after) != "ABC");
        EXPECT_TRUE(unit->SensorArray.empty());
    }
}

TEST_F(ArcEditsTest, FlagsAndColoursWriteOnlyAChangeOfAnArcThatIsThere)
{
    const auto unit = WithArcs(SensorArcRow(), "AB");
    const CArc& b = *unit->SensorArray[1];
    EXPECT_TRUE(Edited(unit, [&] { return StoreArcFlag(unit, SensorArcRow(), 1, ArcVisible, true); }));
    EXPECT_TRUE(b.IsVisible && !b.IsFilled);
    EXPECT_FALSE(Edited(unit, [&] { return StoreArcFlag(unit, SensorArcRow(), 1, ArcVisible, true); }));
    EXPECT_TRUE(Edited(unit, [&] { return StoreArcFlag(unit, SensorArcRow(), 1, ArcFilled, true); }));
    EXPECT_TRUE(b.IsFilled);
    // The name column is no flag, row 2 is past the last arc and the weapon list is empty. Each
    // call is turned down without a write and without throwing, unlike opening a typing.
    EXPECT_FALSE(Edited(unit, [&] { return StoreArcFlag(unit, SensorArcRow(), 1, ArcName, false); }));
    EXPECT_FALSE(Edited(unit, [&] { return StoreArcFlag(unit, SensorArcRow(), 2, ArcVisible, true); }));
    EXPECT_FALSE(Edited(unit, [&] { return StoreArcFlag(unit, WeaponArcRow(), 0, ArcVisible, true); }));

    EXPECT_TRUE(Edited(unit, [&] { return StoreArcColor(unit, SensorArcRow(), 1, Color::Rgb(255, 0, 0)); }));
    EXPECT_EQ(b.ArcColor, Color::Rgb(255, 0, 0));
    EXPECT_FALSE(Edited(unit, [&] { return StoreArcColor(unit, SensorArcRow(), 1, Color::Rgb(255, 0, 0)); }));
    EXPECT_FALSE(Edited(unit, [&] { return StoreArcColor(unit, SensorArcRow(), -1, Color::Rgb(0, 0, 255)); }));
    EXPECT_FALSE(Edited(unit, [&] { return StoreArcColor(unit, SensorArcRow(), 2, Color::Rgb(0, 0, 255)); }));
    // The neighbouring arc still has a new arc's hidden state and yellow colour, so the edits
    // reached row 1 alone.
    EXPECT_FALSE(unit->SensorArray[0]->IsVisible);
    EXPECT_EQ(unit->SensorArray[0]->ArcColor, Color::Rgb(255, 255, 0));
}

TEST_F(ArcEditsTest, TheWindowsThatCarryEachPanel)
{
    using Game::Unit::Kind;
    // Going through the table of kinds means that a kind added there is checked too. The sensor
    // panel is expected for each of them, the weapon panel for all but sonobuoys and reference
    // points.
    for (const auto& info : Game::Unit::Kinds()) {
        SCOPED_TRACE(info.defaultType);
        EXPECT_TRUE(Carries(SensorArcRow(), info.kind));
        EXPECT_EQ(Carries(WeaponArcRow(), info.kind),
                  info.kind != Kind::Sonobuoy && info.kind != Kind::ReferencePoint);
    }
}

} // namespace
