// The Identification tab's panels as the user finds them: each row's controls by name, kind, place, caption and
// placeholder, and the order Tab walks them. The expected tables are the panels' own design, written out here
// apart from the code's rows. Each panel is also left as a picture for a person to look at.
#include "ControlWalk.h"
#include "EditorPanelsFixture.h"
#include "TestMainCommon.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

using Game::Unit::Kind;

// One row of an expected table. The test looks the control up by `name` in the group box and holds
// the rest against it, so names must be distinct within a panel. `kind` is checked with
// `inherits`, which also accepts a subclass.
struct Control {
    const char* name;
    const char* kind; // the Qt class it is or derives from
    QRect place;      // in the panel's group box, which fills the panel
    const char* text; // caption, or a text field's placeholder
};

// One panel as it should look for one kind of unit. `className` followed by "1" is the object name
// expected of the open panel, and `caption` also decides which of the two open panels is checked.
// A kind may come up in several rows: Air has one for its identification and one for its text
// tags.
struct PanelDesign {
    const char* className;
    Kind kind; // a kind whose editor carries it
    const char* caption;
    QSize size;
    std::vector<Control> controls;
    std::vector<const char*> tabs; // from the first control Tab reaches
};

// The width is a minimum, because the test takes the larger of it and the box's size hint. Left
// edge and height are the same for every text tag box, so rows differ in name, caption, top and
// width alone.
Control Box(const char* name, const char* caption, int top, int width)
{
    return {name, "PressCheckBox", QRect(20, top, width, 20), caption};
}
// This field starts at 20, not at `FieldLeft`, so its geometry is compared exactly, with no
// allowance for growth.
Control AddText(int top)
{
    return {"TextAddText", "QLineEdit", QRect(20, top, 130, 22), "Additional Text"};
}

// The identification panels' column of fields.
constexpr int FieldLeft = 107, FieldWidth = 125;

// Built at the first call and kept for the whole run, so callers may hold the reference. The order
// of a row's controls carries no meaning, as they are looked up by name, but the order of `tabs`
// is what the Tab walk must give.
const std::vector<PanelDesign>& Designs()
{
    static const Control side{"PopupSide", "QComboBox", QRect(107, 36, 125, 20), ""};
    static const Control type{"PopupUnitType", "QComboBox", QRect(107, 68, 125, 20), ""};
    // The nine controls that both class-bearing identification designs have in common. The tenth,
    // `Labels(1)`, is left out because its caption depends on the kind.
    static const std::vector<Control> idClass{
        {"Labels(0)", "QLabel", QRect(20, 36, 75, 20), "Side"},
        {"Labels(5)", "QLabel", QRect(20, 68, 75, 20), "Unit Type"},
        {"Labels(2)", "QLabel", QRect(20, 100, 75, 20), "Number"},
        {"Labels(3)", "QLabel", QRect(20, 132, 75, 20), "Class"},
        side,
        type,
        {"TextNumber", "QLineEdit", QRect(107, 99, 125, 22), "How many are represented by this unit."},
        {"TextClass", "QLineEdit", QRect(107, 131, 125, 22), "The class of this unit."},
        {"TextName", "QLineEdit", QRect(107, 163, 125, 22), "The name of this unit."},
    };
    // Copies the shared controls and adds the label of the name field, so one design's caption
    // cannot leak into another: Surface reads "Name" and Air reads "Callsign". `idClass` is
    // static, which is why the lambda needs no capture.
    const auto withName = [](const char* caption) {
        std::vector<Control> controls = idClass;
        controls.push_back({"Labels(1)", "QLabel", QRect(20, 164, 75, 20), caption});
        return controls;
    };
    const std::vector<const char*> idClassTabs{"PopupSide", "PopupUnitType", "TextNumber", "TextClass", "TextName"};
    // Tab order is written out because it need not run from top to bottom. On the Subsurface panel
    // `CheckName` stands second, at 68, yet is reached after `CheckCourseSpeed` at 198. Deriving
    // the order from the places would get that panel wrong.
    static const std::vector<PanelDesign> designs{
        {"ContainerId", Kind::Installation, "Identification", QSize(250, 143),
         {{"Labels(0)", "QLabel", QRect(20, 36, 75, 20), "Side"},
          {"Labels(1)", "QLabel", QRect(20, 101, 75, 20), "Name"},
          {"Labels(2)", "QLabel", QRect(20, 68, 75, 20), "Unit Type"},
          side,
          type,
          {"TextName", "QLineEdit", QRect(107, 100, 125, 22), ""}},
         {"PopupSide", "PopupUnitType", "TextName"}},
        {"ContainerIdClass", Kind::Surface, "Identification", QSize(250, 205), withName("Name"), idClassTabs},
        {"ContainerIdClass", Kind::Air, "Identification", QSize(250, 205), withName("Callsign"), idClassTabs},
        {"ContainerTextTagsAir", Kind::Air, "Text Tags", QSize(170, 270),
         {Box("CheckTrackNum", "Track Number", 36, 130), Box("CheckCallsign", "Callsign", 68, 130),
          Box("CheckClass", "Number / Class", 102, 130), Box("CheckType", "Unit Type", 134, 130),
          Box("CheckAltitude", "Altitude", 166, 130), Box("CheckCourseSpeed", "Course/Speed", 198, 130), AddText(230)},
         {"CheckTrackNum", "CheckCallsign", "CheckClass", "CheckType", "CheckAltitude", "CheckCourseSpeed",
          "TextAddText"}},
        {"ContainerTextTagsSub", Kind::Subsurface, "Text Tags", QSize(170, 270),
         {Box("CheckTrackNum", "Track Number", 36, 125), Box("CheckName", "Name", 68, 100),
          Box("CheckClass", "Number / Class", 102, 125), Box("CheckType", "Unit Type", 134, 125),
          Box("CheckDepth", "Depth", 166, 125), Box("CheckCourseSpeed", "Course/Speed", 198, 125), AddText(230)},
         {"CheckTrackNum", "CheckClass", "CheckType", "CheckDepth", "CheckCourseSpeed", "CheckName", "TextAddText"}},
        {"ContainerTextTagsLand", Kind::LandFormation, "Text Tags", QSize(170, 204),
         {Box("CheckTrackNum", "Track Number", 36, 125), Box("CheckName", "Name", 68, 100),
          Box("CheckType", "Unit Type", 100, 100), Box("CheckCourseSpeed", "Course/Speed", 132, 100), AddText(164)},
         {"CheckTrackNum", "CheckName", "CheckType", "CheckCourseSpeed", "TextAddText"}},
        {"ContainerTextTagsBuoy", Kind::Sonobuoy, "Text Tags", QSize(170, 204),
         {Box("CheckTrackNum", "Track Number", 36, 125), Box("CheckName", "Name", 68, 125),
          Box("CheckType", "Unit Type", 100, 125), Box("CheckDepth", "Depth", 132, 125), AddText(164)},
         {"CheckTrackNum", "CheckName", "CheckType", "CheckDepth", "TextAddText"}},
        {"ContainerTextTagsSurface", Kind::Surface, "Text Tags", QSize(170, 236),
         {Box("CheckTrackNum", "Track Number", 36, 125), Box("CheckName", "Name", 68, 125),
          Box("CheckClass", "Number / Class", 100, 125), Box("CheckType", "Unit Type", 132, 125),
          Box("CheckCourseSpeed", "Course/Speed", 164, 125), AddText(196)},
         {"CheckTrackNum", "CheckName", "CheckClass", "CheckType", "CheckCourseSpeed", "TextAddText"}},
        {"ContainerTextTagsVehicle", Kind::Vehicle, "Text Tags", QSize(170, 236),
         {Box("CheckTrackNum", "Track Number", 36, 125), Box("CheckName", "Name", 68, 125),
          Box("CheckClass", "Number / Class", 100, 125), Box("CheckType", "Unit Type", 132, 125),
          Box("CheckCourseSpeed", "Course/Speed", 164, 125), AddText(196)},
         {"CheckTrackNum", "CheckName", "CheckClass", "CheckType", "CheckCourseSpeed", "TextAddText"}},
        {"ContainerTextTags", Kind::ReferencePoint, "Text Tags", QSize(170, 172),
         {Box("CheckTrackNum", "Track Number", 36, 125), Box("CheckName", "Name", 68, 100),
          Box("CheckType", "Unit Type", 100, 100), AddText(132)},
         {"CheckTrackNum", "CheckName", "CheckType", "TextAddText"}},
    };
    return designs;
}

class PanelLayoutTest : public Testing::EditorPanelsTest {};

TEST_F(PanelLayoutTest, EveryPanelsControlsStandAsDesigned)
{
    // Each design gets its own unit and its own opened editor. The ASSERT checks leave the whole
    // test, so one missing panel or control also ends the checks of the designs after it.
    for (const PanelDesign& design : Designs()) {
        SCOPED_TRACE(design.className);
        const Game::UnitPtr unit = AddSelected(design.kind);
        Open(unit);
        // Wrapping the caption in a QByteArray compares its characters; comparing two `const
        // char*` would compare addresses. The cast gives both branches of the conditional the
        // common base type.
        UnitPanel* panel = QByteArray(design.caption) == "Text Tags" ? static_cast<UnitPanel*>(tags) : id;
        ASSERT_EQ(panel->objectName(), QString::fromLatin1(design.className) + u'1');
        // The identification fields stand in one column, wider alike where a placeholder needs it in this
        // machine's font so that none is cut; the panel grows with them.
        const int grown = panel == id ? id->TextName()->width() - FieldWidth : 0;
        EXPECT_GE(grown, 0);
        const QSize size = design.size + QSize(grown, 0);
        EXPECT_EQ(panel->size(), size);
        auto* group = panel->findChild<QGroupBox*>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), QString::fromLatin1(design.caption));
        EXPECT_TRUE(group->font().bold());
        // With the group box at the panel's origin and of its full size, the places in the tables
        // hold for the panel as well.
        EXPECT_EQ(group->geometry(), QRect(QPoint(0, 0), size));

        QStringList made;
        // Direct children alone are counted, since a pop-up or a field may hold inner widgets that
        // are no part of the design. An equal count, together with finding each designed name
        // below, shows that the panel has no extra control.
        for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            made << child->objectName();
        EXPECT_EQ(made.size(), qsizetype(design.controls.size())) << made.join(u' ').toStdString();
        for (const Control& control : design.controls) {
            SCOPED_TRACE(control.name);
            auto* widget = group->findChild<QWidget*>(QString::fromLatin1(control.name));
            ASSERT_NE(widget, nullptr);
            EXPECT_TRUE(widget->inherits(control.kind)) << widget->metaObject()->className();
            if (qobject_cast<QAbstractButton*>(widget)) {
                // A box is wider only where its caption needs it in this machine's font, so no caption is cut.
                EXPECT_EQ(widget->pos(), control.place.topLeft());
                EXPECT_EQ(widget->height(), control.place.height());
                // A box designed 100 wide whose caption needs 112 in this font must be exactly 112
                // wide, and one that needs 90 stays at 100.
                EXPECT_EQ(widget->width(), std::max(control.place.width(), widget->sizeHint().width()));
            } else if (control.place.left() == FieldLeft) {
                // `adjusted` moves the right edge alone, so the left edge, top and height stay
                // strict. Labels, which start at 20, fall to the exact comparison below.
                EXPECT_EQ(widget->geometry(), control.place.adjusted(0, 0, grown, 0));
            } else {
                EXPECT_EQ(widget->geometry(), control.place);
            }
            EXPECT_EQ(Testing::ShownText(widget), QString::fromLatin1(control.text));
            // Qt hands a parent's font down to children that set none of their own, so the bold
            // title of the group box would spread to its controls unless the panel prevents it.
            EXPECT_FALSE(widget->font().bold());
        }

        QWidget* first = group->findChild<QWidget*>(QString::fromLatin1(design.tabs.front()));
        // The walk takes as many controls as the design lists, starting from the first, so a
        // control that is skipped or comes at the wrong point changes the list of names.
        EXPECT_EQ(Testing::WalkTabs(first, design.tabs.size()), Testing::Names(design.tabs));

        // The kind's letter is part of the file name because `ContainerIdClass` is pictured for
        // two kinds, Surface and Air, under one class name.
        panel->grab().save(Testing::PictureFile(QString::fromLatin1(design.className) + u'-' +
                                                Game::Unit::InfoOf(design.kind).letter + QStringLiteral(".png")));
        host.reset();
    }
}

// What an empty field of this place paints, up to just inside its right border, and what a field wide enough
// for any text paints there: the same pixels exactly when the placeholder is not cut short with an ellipsis.
std::pair<QImage, QImage> PlaceholderPaintings(const QLineEdit* field)
{
    // Paints an empty field like the given one at any width. The probe lives for this call alone
    // and is destroyed on return, so the parent does not keep it as a further child. `grab`
    // renders it without its being shown.
    const auto painted = [field](int width) {
        QLineEdit probe(field->parentWidget()); // the field's style, palette and place
        probe.setFont(field->font());
        probe.setFrame(field->hasFrame());
        probe.setPlaceholderText(field->placeholderText());
        probe.setGeometry(QRect(field->pos(), QSize(width, field->height())));
        return probe.grab().toImage();
    };
    // Leaving off the last 4 columns drops the right border, which stands elsewhere in the wider
    // field and would make each pair differ. A field 125 wide is compared over its first 121
    // columns, and its 625 wide counterpart over the same 121.
    const QRect inside(0, 0, field->width() - 4, field->height());
    return {painted(field->width()).copy(inside), painted(field->width() + 500).copy(inside)};
}

// Every placeholder of the Identification tab shows whole, in this machine's font and style: the text fits the
// room the field's frame and margins leave it, and the field paints it as a field of any width does.
TEST_F(PanelLayoutTest, EveryPlaceholderShowsWhole)
{
    for (const Kind kind : {Kind::Air, Kind::Surface, Kind::Subsurface, Kind::Vehicle, Kind::LandFormation,
                            Kind::Installation, Kind::Sonobuoy, Kind::ReferencePoint}) {
        Open(AddSelected(kind));
        // Counts what was really checked. Without it, a kind whose fields had all lost their
        // placeholders would pass without a single comparison.
        int placeholders = 0;
        // The casts give both list elements one type, which the loop over a braced list needs.
        for (UnitPanel* panel : {static_cast<UnitPanel*>(id), static_cast<UnitPanel*>(tags)})
            for (QLineEdit* field : panel->findChildren<QLineEdit*>()) {
                const QString text = field->placeholderText();
                // Some fields have no placeholder by design, such as the name field of the
                // Installation panel.
                if (text.isEmpty())
                    continue;
                SCOPED_TRACE(field->objectName().toStdString() + " of " + panel->objectName().toStdString());
                ++placeholders;
                const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
                // With a frame of 2, a field 125 wide leaves 125 - 4 - 4 = 117 pixels for its
                // text.
                const int room = field->width() - 2 * frame - 4; // the field keeps two pixels a side of its text
                // The floating point metrics keep fractions of a pixel, so a text slightly too
                // wide is not rounded down to a fit.
                EXPECT_LE(QFontMetricsF(field->font()).horizontalAdvance(text), room) << text.toStdString();
                // The second check does not rest on the margins assumed for `room`: it compares
                // what the style really paints.
                const auto [own, wide] = PlaceholderPaintings(field);
                EXPECT_EQ(own, wide) << "cut short: " << text.toStdString();
            }
        EXPECT_GT(placeholders, 0);
        host.reset();
    }
}

TEST_F(PanelLayoutTest, PopUpsHoldTheKindsListsAndSelectTheUnitsValues)
{
    // Spellings in another case, such as "red" and "frigate", must still find their rows. A value
    // in no list, such as the side "Unknown" or a Sonobuoy's "Bathythermograph", must leave the
    // pop-up with nothing selected.
    const struct {
        Kind kind;
        const char* side;
        const char* type;
        int sideRow; // -1: none selected
        int typeRow;
    } cases[] = {
        {Kind::Air, "Blue", "AC Fighter", 1, 5},
        {Kind::Surface, "red", "frigate", 2, 5},
        {Kind::Subsurface, "Neutral", "Torpedo", 0, 11},
        {Kind::LandFormation, "Unknown", "Armor", -1, 2},
        {Kind::Vehicle, "Blue", "Vehicle", 1, 0},
        {Kind::Installation, "Blue", "EW", 1, 9},
        {Kind::ReferencePoint, "Red", "Datum", 2, 1},
        {Kind::Sonobuoy, "Blue", "Bathythermograph", 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Game::Unit::InfoOf(c.kind).defaultType);
        const Game::UnitPtr unit = AddSelected(c.kind, {.Side = c.side, .Type = c.type});
        // Created after the unit is added and before the editor opens, so what it records comes
        // from the opening.
        Testing::SignalRecorder recorder;
        Open(unit);
        QStringList sides, types;
        for (int i = 0; i < id->PopupSide()->count(); ++i)
            sides << id->PopupSide()->itemText(i);
        for (int i = 0; i < id->PopupUnitType()->count(); ++i)
            types << id->PopupUnitType()->itemText(i);
        // This order fixes the expected rows: Neutral is 0, Blue 1 and Red 2.
        EXPECT_EQ(sides, (QStringList{"Neutral", "Blue", "Red"}));
        EXPECT_EQ(types, Game::Unit::TypeList(c.kind));
        EXPECT_EQ(id->PopupSide()->currentIndex(), c.sideRow);
        EXPECT_EQ(id->PopupUnitType()->currentIndex(), c.typeRow);
        EXPECT_TRUE(id->PopupSide()->isEnabled() && id->PopupUnitType()->isEnabled()) << "made at the movement clock";
        // The unit keeps its own spelling: "red" is not rewritten to the list's "Red", and an
        // unlisted value is not replaced by a row of the pop-up.
        EXPECT_EQ(unit->Side, c.side);
        EXPECT_EQ(unit->UnitType, c.type);
        EXPECT_TRUE(recorder.changes.empty());
        host.reset();
    }
}

TEST_F(PanelLayoutTest, TheFieldsShowTheUnitsValues)
{
    const Game::UnitPtr unit = AddSelected(Kind::Subsurface, {.Name = "Oberon"});
    unit->UnitClass = QStringLiteral("Porpoise");
    unit->Number = 0;
    // Tags not named here keep their defaults, which the table of boxes below expects to be off
    // for name, type and course/speed. The spaces around the text are there to show that the field
    // does not trim them.
    unit->TextTags = {.UnitClass = true, .TrackNum = false, .Depth = true, .AdditionalText = "  deep  "};
    Open(unit);
    EXPECT_EQ(id->TextName()->text(), "Oberon");
    EXPECT_EQ(id->TextClass()->text(), "Porpoise");
    EXPECT_EQ(id->TextNumber()->text(), "1") << "a number below 1 shows as 1";
    // The 1 is for display alone; opening the editor must not correct the stored number.
    EXPECT_EQ(unit->Number, 0);
    const std::pair<const char*, bool> boxes[] = {{"CheckTrackNum", false}, {"CheckName", false},
                                                  {"CheckClass", true},     {"CheckType", false},
                                                  {"CheckDepth", true},     {"CheckCourseSpeed", false}};
    for (const auto& [name, on] : boxes)
        EXPECT_EQ(tags->Check(QString::fromLatin1(name))->isChecked(), on) << name;
    EXPECT_EQ(tags->TextAddText()->text(), "  deep  ");
}

} // namespace
