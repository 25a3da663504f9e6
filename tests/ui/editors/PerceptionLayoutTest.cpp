// The perception panels as the user finds them: each panel's controls by name, kind, place in the panel and
// caption, and the order Tab walks them. The expected tables are the panels' own design, written out here apart
// from the code's rows. Each panel is also left as a picture for a person to look at.
#include "ControlWalk.h"
#include "PerceptionFixture.h"
#include "TestMainCommon.h"

#include <gtest/gtest.h>

namespace {

using Game::Unit::Kind;

// One row of an expected table. `name` is a QString here because label names are put together from
// an index. `place` counts from the panel's corner, although most controls are children of a group
// box.
struct Control {
    QString name;
    const char* kind; // the Qt class it is or derives from
    QRect place;      // in the panel
    const char* text; // its caption; empty for a pop-up
};

// One panel class and the kinds that share it; the layout test opens it once for each of them. The
// width is not part of the row, since all these panels are 512 wide: two groups of 250 with a gap
// of 12.
struct PanelDesign {
    const char* className;
    std::vector<Kind> kinds; // whose editors carry it
    int height;
    std::vector<Control> controls;
    std::vector<const char*> tabs; // from the first control Tab reaches, both groups shown
};

// Both groups start at the top of the panel and are as high as it is. Blue's stands at 0 and Red's
// at 262, so Red's right edge falls on 262 + 250 = 512, the panel's width.
Control Group(const char* name, const char* caption, int left, int height)
{
    return {QString::fromLatin1(name), "QGroupBox", QRect(left, 0, 250, height), caption};
}
// The width of 130 is a minimum, which the test widens where the caption needs more room in the
// font in use.
Control Box(const char* name, const char* caption, int left, int top)
{
    return {QString::fromLatin1(name), "PressCheckBox", QRect(left, top, 130, 20), caption};
}
// The index becomes part of the name, so 4 gives "Labels(4)". It is not the same label on each
// panel: Red's side label is number 2 on the Installation panel and number 4 on the others.
Control Label(int index, const char* caption, int left, int top)
{
    return {QStringLiteral("Labels(%1)").arg(index), "QLabel", QRect(left, top, 75, 20), caption};
}
// The text is empty because a pop-up has no caption of its own, and the test expects `ShownText`
// to give an empty string for it.
Control Popup(const char* name, int left, int top)
{
    return {QString::fromLatin1(name), "QComboBox", QRect(left, top, 125, 22), ""};
}

const std::vector<PanelDesign>& Designs()
{
    // Red's half is not simply Blue's moved 262 to the right, so each place is written out. On the
    // Installation panel Blue's pop-ups start at 107, which would give 369, but Red's start at 367
    // and its labels at 280. The type pop-ups also differ in height there, 133 against 132.
    // Working out one half from the other would lose such differences.
    static const std::vector<PanelDesign> designs{
        {"ContainerPerception",
         {Kind::Installation},
         180,
         {Group("GroupBlue", "Seen By Blue", 0, 180), Box("CheckBlueVisible", "Visible to Blue", 20, 36),
          Box("CheckBlueName", "Show Name", 20, 68), Label(0, "Show Side", 20, 101), Popup("PopupSideBlue", 107, 100),
          Label(1, "Show Type", 20, 134), Popup("PopupUnitBlue", 107, 133), Group("GroupRed", "Seen By Red", 262, 180),
          Box("CheckRedVisible", "Visible to Red", 282, 36), Box("CheckRedName", "Show Name", 282, 68),
          Popup("PopupUnitRed", 367, 132), Popup("PopupSideRed", 367, 100), Label(3, "Show Type", 280, 133),
          Label(2, "Show Side", 280, 101)},
         {"CheckBlueVisible", "CheckBlueName", "PopupSideBlue", "PopupUnitBlue", "CheckRedVisible", "CheckRedName",
          "PopupSideRed", "PopupUnitRed"}},
        {"ContainerPerceptionAir",
         {Kind::Air},
         275,
         {Group("GroupBlue", "Seen By Blue", 0, 275), Box("CheckBlueVisible", "Visible to Blue", 20, 36),
          Box("CheckBlueCourseSpeed", "Show Course/Speed", 20, 68), Box("CheckBlueAltitude", "Show Altitude", 20, 100),
          Box("CheckBlueClass", "Show Class", 20, 132), Box("CheckBlueName", "Show Callsign", 20, 164),
          Label(0, "Show Side", 20, 196), Popup("PopupSideBlue", 107, 195), Label(1, "Show Type", 20, 229),
          Popup("PopupUnitBlue", 107, 228), Group("GroupRed", "Seen By Red", 262, 275),
          Box("CheckRedVisible", "Visible to Red", 282, 36), Box("CheckRedCourseSpeed", "Show Course/Speed", 282, 68),
          Box("CheckRedAltitude", "Show Altitude", 282, 100), Box("CheckRedClass", "Show Class", 282, 132),
          Box("CheckRedName", "Show Callsign", 282, 164), Label(4, "Show Side", 282, 197),
          Popup("PopupSideRed", 369, 196), Label(3, "Show Type", 282, 229), Popup("PopupUnitRed", 369, 228)},
         {"CheckBlueVisible", "CheckBlueCourseSpeed", "CheckBlueAltitude", "CheckBlueClass", "CheckBlueName",
          "PopupSideBlue", "PopupUnitBlue", "CheckRedVisible", "CheckRedCourseSpeed", "CheckRedAltitude",
          "CheckRedClass", "CheckRedName", "PopupSideRed", "PopupUnitRed"}},
        {"ContainerPerceptionSub",
         {Kind::Subsurface},
         276,
         {Group("GroupBlue", "Seen By Blue", 0, 276), Box("CheckBlueVisible", "Visible to Blue", 20, 36),
          Box("CheckBlueCourseSpeed", "Show Course/Speed", 20, 68), Box("CheckBlueName", "Show Name", 20, 164),
          Box("CheckBlueClass", "Show Class", 20, 132), Box("CheckBlueDepth", "Show Depth", 20, 100),
          Label(0, "Show Side", 20, 197), Label(1, "Show Type", 20, 230), Popup("PopupSideBlue", 107, 196),
          Popup("PopupUnitBlue", 107, 229), Group("GroupRed", "Seen By Red", 262, 276),
          Box("CheckRedVisible", "Visible to Red", 282, 36), Box("CheckRedCourseSpeed", "Show Course/Speed", 282, 68),
          Box("CheckRedName", "Show Name", 282, 164), Box("CheckRedClass", "Show Class", 282, 132),
          Box("CheckRedDepth", "Show Depth", 282, 100), Label(3, "Show Type", 282, 229), Label(4, "Show Side", 282, 197),
          Popup("PopupSideRed", 369, 196), Popup("PopupUnitRed", 369, 228)},
         {"CheckBlueVisible", "CheckBlueCourseSpeed", "CheckBlueDepth", "CheckBlueClass", "CheckBlueName",
          "PopupSideBlue", "PopupUnitBlue", "CheckRedVisible", "CheckRedCourseSpeed", "CheckRedDepth", "CheckRedClass",
          "CheckRedName", "PopupSideRed", "PopupUnitRed"}},
        {"ContainerPerceptionBuoy",
         {Kind::Sonobuoy},
         179,
         {Group("GroupBlue", "Seen By Blue", 0, 179), Box("CheckBlueVisible", "Visible to Blue", 20, 36),
          Box("CheckBlueDepth", "Depth", 20, 68), Popup("PopupUnitBlue", 107, 133), Popup("PopupSideBlue", 107, 100),
          Label(1, "Show Type", 20, 134), Label(0, "Show Side", 20, 101), Group("GroupRed", "Seen By Red", 262, 179),
          Box("CheckRedVisible", "Visible to Red", 282, 36), Box("CheckRedDepth", "Depth", 282, 68),
          Popup("PopupUnitRed", 369, 132), Popup("PopupSideRed", 369, 100), Label(4, "Show Side", 282, 101),
          Label(3, "Show Type", 282, 133)},
         {"CheckBlueVisible", "CheckBlueDepth", "PopupSideBlue", "PopupUnitBlue", "CheckRedVisible", "CheckRedDepth",
          "PopupSideRed", "PopupUnitRed"}},
        {"ContainerPerceptionSurface",
         {Kind::Surface, Kind::Vehicle},
         244,
         {Group("GroupBlue", "Seen By Blue", 0, 244), Box("CheckBlueVisible", "Visible to Blue", 20, 36),
          Box("CheckBlueCourseSpeed", "Show Course/Speed", 20, 68), Box("CheckBlueName", "Show Name", 20, 132),
          Box("CheckBlueClass", "Show Class", 20, 100), Label(0, "Show Side", 20, 165), Popup("PopupSideBlue", 107, 164),
          Popup("PopupUnitBlue", 107, 197), Label(1, "Show Type", 20, 198), Group("GroupRed", "Seen By Red", 262, 244),
          Box("CheckRedVisible", "Visible to Red", 282, 36), Box("CheckRedCourseSpeed", "Show Course/Speed", 282, 68),
          Box("CheckRedName", "Show Name", 282, 132), Box("CheckRedClass", "Show Class", 282, 100),
          Label(4, "Show Side", 282, 165), Label(3, "Show Type", 282, 197), Popup("PopupSideRed", 369, 164),
          Popup("PopupUnitRed", 369, 196)},
         {"CheckBlueVisible", "CheckBlueCourseSpeed", "CheckBlueClass", "CheckBlueName", "PopupSideBlue",
          "PopupUnitBlue", "CheckRedVisible", "CheckRedCourseSpeed", "CheckRedClass", "CheckRedName", "PopupSideRed",
          "PopupUnitRed"}},
        {"ContainerPerceptionSurfaceNoClass",
         {Kind::LandFormation},
         211,
         {Group("GroupBlue", "Seen By Blue", 0, 211), Box("CheckBlueVisible", "Visible to Blue", 20, 36),
          Box("CheckBlueCourseSpeed", "Show Course/Speed", 20, 68), Box("CheckBlueName", "Show Name", 20, 100),
          Label(0, "Show Side", 20, 133), Popup("PopupSideBlue", 107, 132), Popup("PopupUnitBlue", 107, 165),
          Label(1, "Show Type", 20, 166), Group("GroupRed", "Seen By Red", 262, 211),
          Box("CheckRedVisible", "Visible to Red", 282, 36), Box("CheckRedCourseSpeed", "Show Course/Speed", 282, 68),
          Box("CheckRedName", "Show Name", 282, 100), Label(4, "Show Side", 282, 133), Label(3, "Show Type", 282, 165),
          Popup("PopupSideRed", 369, 132), Popup("PopupUnitRed", 369, 164)},
         {"CheckBlueVisible", "CheckBlueCourseSpeed", "CheckBlueName", "PopupSideBlue", "PopupUnitBlue",
          "CheckRedVisible", "CheckRedCourseSpeed", "CheckRedName", "PopupSideRed", "PopupUnitRed"}},
    };
    return designs;
}

class PerceptionLayoutTest : public Testing::PerceptionTabTest {};

// A Neutral unit that both sides see, every control enabled: what the referee's user finds and walks.
TEST_F(PerceptionLayoutTest, EveryPanelsControlsStandAsDesigned)
{
    for (const PanelDesign& design : Designs()) {
        // Surface and Vehicle share one design, so that panel is checked twice, each time on a
        // freshly opened editor.
        for (Kind kind : design.kinds) {
            SCOPED_TRACE(std::string(design.className) + " of " + Game::Unit::InfoOf(kind).defaultType);
            const Game::UnitPtr unit = AddSelected(kind, {.Side = "Neutral"});
            // The record starts 60 seconds before the movement clock and ends a year after its
            // start, so it is in force when the panel opens. Its shown side must be one the pop-up
            // lists, because every control is expected to be enabled and the pop-up is disabled
            // for an unlisted side. `Give` returns the stored record itself, so setting the field
            // here changes the unit's own data.
            Give(*unit, "Blue", -60)->ShowAsSide = QStringLiteral("Red");
            Give(*unit, "Red", -60)->ShowAsSide = QStringLiteral("Blue");
            PerceptionPanel* panel = OpenPerception(unit);
            ASSERT_EQ(panel->objectName(), QString::fromLatin1(design.className) + u'1');
            EXPECT_EQ(panel->size(), QSize(512, design.height));

            QStringList made;
            // Takes the panel's children and grandchildren, which are the groups and their
            // controls, and leaves out deeper widgets such as the inner parts of a pop-up. The
            // order of the two conditions is safe for null: a direct child of the panel meets the
            // first, and anything deeper has a grandparent to ask for.
            for (QWidget* child : panel->findChildren<QWidget*>())
                if (child->parentWidget() == panel || child->parentWidget()->parentWidget() == panel)
                    made << child->objectName();
            // The groups count as well. The Installation design has 14 rows: two groups with six
            // controls in each.
            EXPECT_EQ(made.size(), qsizetype(design.controls.size())) << made.join(u' ').toStdString();
            for (const Control& control : design.controls) {
                SCOPED_TRACE(control.name.toStdString());
                auto* widget = panel->findChild<QWidget*>(control.name);
                ASSERT_NE(widget, nullptr);
                EXPECT_TRUE(widget->inherits(control.kind)) << widget->metaObject()->className();
                // A widget's own geometry is relative to its parent, here often a group box.
                // Mapping its corner to the panel puts it in the terms of the table, where a Red
                // box reads 282 rather than 20.
                const QRect place(widget->mapTo(panel, QPoint(0, 0)), widget->size());
                if (qobject_cast<QAbstractButton*>(widget)) {
                    // A box is wider only where its caption needs it in this machine's font.
                    EXPECT_EQ(place.topLeft(), control.place.topLeft());
                    EXPECT_EQ(place.height(), control.place.height());
                    // A caption that needs 150 pixels gives a box of exactly 150, while one that
                    // needs 110 leaves it at 130.
                    EXPECT_EQ(place.width(), std::max(control.place.width(), widget->sizeHint().width()));
                } else {
                    EXPECT_EQ(place, control.place);
                }
                EXPECT_EQ(Testing::ShownText(widget), QString::fromLatin1(control.text));
                // The group titles are bold and everything inside them is not, although Qt would
                // pass a group's font on to its children if they set none.
                EXPECT_EQ(widget->font().bold(), QByteArray(control.kind) == "QGroupBox");
                // `isEnabled` is also false when a parent is disabled, so this covers the group
                // and the panel along with the control.
                EXPECT_TRUE(widget->isEnabled());
            }
            // Number 2 is used on the Installation panel alone; on the other panels the lookup has
            // to give null. The std::string makes this a comparison of characters and not of
            // addresses.
            EXPECT_EQ(panel->Labels(2) != nullptr, design.className == std::string("ContainerPerception"));

            QWidget* first = panel->findChild<QWidget*>(QString::fromLatin1(design.tabs.front()));
            // One walk covers both halves: after Blue's type pop-up the next Tab must land on
            // Red's Visible box. That works because the unit is Neutral and seen by both, so no
            // control is hidden or disabled and passed over.
            EXPECT_EQ(Testing::WalkTabs(first, design.tabs.size()), Testing::Names(design.tabs));
            // Closes this editor before the next kind's unit is added and opened.
            editor.reset();
        }
    }
}

// Each panel as a person sees it: Blue sees the Neutral unit, shown as Red with some details, Red does not.
TEST_F(PerceptionLayoutTest, EveryPanelIsLeftAsAPicture)
{
    for (const PanelDesign& design : Designs()) {
        // One kind stands for the design, so there is one picture for each panel class and the
        // class name is enough to keep the files apart.
        const Kind kind = design.kinds.front();
        const Game::UnitPtr unit = AddSelected(kind, {.Side = "Neutral"});
        // Everything is set on the record before the panel opens, so the opening finds it
        // complete. Red gets no record, which leaves its group on view with the Visible box
        // unchecked.
        auto blue = Give(*unit, "Blue", -60);
        blue->ShowAsSide = QStringLiteral("Red");
        // The last type of the list, so that the picture shows a choice other than the first row.
        blue->ShowAsType = Game::Unit::TypeList(kind).last();
        // The same flags are set for each kind. A panel without a depth box or a course box shows
        // nothing for that flag.
        blue->ShowCourseSpeed = blue->ShowName = blue->ShowDepth = true;
        PerceptionPanel* panel = OpenPerception(unit);
        const QString file = Testing::PictureFile(QString::fromLatin1(design.className) + QStringLiteral(".png"));
        // A picture that could not be written fails the test and names its file.
        EXPECT_TRUE(panel->grab().save(file)) << file.toStdString();
        editor.reset();
    }
}

} // namespace
