// The Position tab as the user finds it: each panel's controls by name, kind, place and caption, the panels'
// sizes and places on each kind's tab, the lists' rows, and the order Tab walks. The expected tables are the
// design written out apart from the code's rows. Each kind's tab is also left as a picture to look at.
#include "PositionTabFixture.h"
#include "TestMainCommon.h"

#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using Editors::MotionField;
using Game::Unit::Kind;

// One expected row for ExpectControls. The name is looked up as the widget's object name, and the
// kind is a class name given to QObject::inherits, so a widget of a derived class passes too.
struct Control {
    const char* name;
    const char* kind;
    QRect place; // in its group box
    const char* text;    // caption or a field's text
    const char* tooltip;
};

// Tries each widget type in turn, as qobject_cast gives null on a mismatch. Any other widget, such
// as a CellList, yields a null string, which compares equal to the empty text in its table row; a
// list's cells therefore need checks of their own.
QString TextOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* field = qobject_cast<QLineEdit*>(control))
        return field->text();
    if (auto* popup = qobject_cast<QComboBox*>(control))
        return popup->currentText();
    return {};
}

// Checks both ways: the count catches a control the table lacks, the lookup by name one the group
// lacks. A failed ASSERT here leaves only this function, so the calling test goes on.
void ExpectControls(QGroupBox* group, const std::vector<Control>& controls)
{
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->font().bold());
    QStringList made;
    // Direct children only, because lists and popups hold inner widgets of their own that would
    // otherwise swell the count.
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        made << child->objectName();
    EXPECT_EQ(made.size(), qsizetype(controls.size())) << made.join(u' ').toStdString();
    for (const Control& control : controls) {
        SCOPED_TRACE(control.name);
        auto* widget = group->findChild<QWidget*>(QString::fromLatin1(control.name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(control.kind)) << widget->metaObject()->className();
        EXPECT_EQ(widget->geometry(), control.place);
        EXPECT_EQ(TextOf(widget), QString::fromLatin1(control.text));
        EXPECT_EQ(widget->toolTip(), QString::fromLatin1(control.tooltip));
        // The group's font is bold for its title, and Qt hands a parent's font down to its
        // children, so each control has to turn bold off for itself.
        EXPECT_FALSE(widget->font().bold());
    }
}

// The steps count names, not key presses: the starting widget is the first name, so 5 steps press
// Tab four times. The window must be able to take focus, since focusWidget() is null without it
// and is dereferenced here.
QStringList Walk(QWidget* first, int steps)
{
    first->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < steps; ++i) {
        // The focus widget is read afresh each time, so every Tab goes to the control the last one
        // reached.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    return walked;
}

// Inherits host, position and the helpers that add a unit and open its tab. OpenPosition has to
// run before a test reaches through host or position.
class PositionLayoutTest : public Testing::PositionTabTest {};

TEST_F(PositionLayoutTest, ThePositionPanelsControlsStandAsDesigned)
{
    OpenPosition(AddSelected(Kind::Installation, {.At = QPointF(12.5, -3)}));
    EXPECT_EQ(position->objectName(), "ContainerNewPosition1");
    EXPECT_EQ(position->geometry(), QRect(20, 38, 170, 300));
    EXPECT_EQ(position->GroupPosition()->geometry(), QRect(0, 0, 170, 80));
    EXPECT_EQ(position->GroupPosition()->title(), "Position");
    // The first group ends at 80 and a gap of 12 puts this one at 92; 92 + 208 = 300, the panel's
    // full height.
    EXPECT_EQ(position->GroupFromUnit()->geometry(), QRect(0, 92, 170, 208));
    EXPECT_EQ(position->GroupFromUnit()->title(), "Relative to Unit");
    ExpectControls(position->GroupPosition(), {{"ListboxPosition", "CellList", QRect(10, 25, 150, 40), "", ""}});
    ExpectControls(position->GroupFromUnit(),
                   {{"PopupFromUnit", "QComboBox", QRect(10, 25, 150, 22), "Select unit", "Select a Unit"},
                    {"LabelUnit(3)", "QLabel", QRect(10, 60, 90, 20), "Bearing (deg)", ""},
                    {"TextBearing", "QLineEdit", QRect(100, 59, 60, 22), "0", ""},
                    {"ListboxRange", "CellList", QRect(10, 93, 150, 60), "", ""},
                    {"PushCalcPosition", "QPushButton", QRect(10, 171, 150, 22), "Calc Position",
                     "Press to Calculate Unit X, Y"}});
    // In a dialog, either flag would let Enter typed in a field press the button.
    EXPECT_FALSE(position->PushCalcPosition()->autoDefault() || position->PushCalcPosition()->isDefault());

    // The X and Y values come from the unit placed at (12.5, -3) above.
    const struct {
        CellList* list;
        QStringList labels, values;
    } lists[] = {{position->ListboxPosition(), {"X", "Y"}, {"12.5", "-3"}},
                 {position->ListboxRange(), {"nmi", "yards", "meters"}, {"0", "0", "0"}}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list->objectName().toStdString());
        // Has to stop the test on a mismatch, because the loop below indexes labels and values by
        // the list's own rows.
        ASSERT_EQ(l.list->RowCount(), l.labels.size());
        EXPECT_EQ(l.list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(l.list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(l.list->viewport()->geometry(), QRect(QPoint(0, 0), l.list->size())) << "the rows fill the list";
        for (int row = 0; row < l.list->RowCount(); ++row) {
            EXPECT_EQ(l.list->Label(row), l.labels[row]);
            EXPECT_EQ(l.list->Value(row), l.values[row]);
            // Rows are 20 high, so two fill the 40 of ListboxPosition and three the 60 of
            // ListboxRange; the columns' 50 + 100 make up the width of 150.
            EXPECT_EQ(l.list->CellRect(row, 0), QRect(0, 20 * row, 50, 20));
            EXPECT_EQ(l.list->CellRect(row, 1), QRect(50, 20 * row, 100, 20));
        }
    }

    // The walk does not run top to bottom: from the position list it goes to the button near the
    // panel's foot, then up to the bearing and the popup.
    EXPECT_EQ(Walk(position->ListboxPosition(), 5),
              (QStringList{"ListboxPosition", "PushCalcPosition", "TextBearing", "PopupFromUnit", "ListboxRange"}));
    position->grab().save(Testing::PictureFile(QStringLiteral("ContainerNewPosition.png")));
}

TEST_F(PositionLayoutTest, EachKindsTabCarriesItsMotionPanelsAtTheirPlaces)
{
    // Panels stand 12 apart: 20 + 170 + 12 = 202 for the first motion panel, 202 + 192 + 12 = 406
    // for the second. An empty list means the position panel stands alone.
    const struct {
        Kind kind;
        std::vector<std::pair<const char*, QRect>> panels; // besides ContainerNewPosition1 at 20, 38
    } cases[] = {
        {Kind::Air, {{"ContainerAltitude1", QRect(202, 38, 192, 77)}, {"ContainerMovement1", QRect(406, 38, 192, 80)}}},
        {Kind::Subsurface, {{"ContainerDepth1", QRect(202, 38, 192, 77)}, {"ContainerMovement1", QRect(406, 38, 192, 80)}}},
        {Kind::Surface, {{"ContainerMovement1", QRect(202, 38, 192, 80)}}},
        {Kind::Vehicle, {{"ContainerMovement1", QRect(202, 38, 192, 80)}}},
        {Kind::LandFormation, {{"ContainerMovement1", QRect(202, 38, 192, 80)}}},
        {Kind::Installation, {}},
        {Kind::ReferencePoint, {}},
        // The window's height, with the field's full width.
        {Kind::Sonobuoy, {{"ContainerDepth1", QRect(202, 38, 192, 111)}}},
    };
    for (const auto& c : cases) {
        const char letter = Game::Unit::InfoOf(c.kind).letter.toLatin1();
        SCOPED_TRACE(std::string(1, letter));
        OpenPosition(AddSelected(c.kind, {.Name = "Ajax"}));
        QStringList made;
        // Collected by type, so a panel that doesn't belong to the kind is counted and named in
        // the failure.
        for (UnitPanel* panel : host->Window()->findChildren<UnitPanel*>())
            if (panel != position)
                made << panel->objectName();
        EXPECT_EQ(made.size(), qsizetype(c.panels.size())) << made.join(u' ').toStdString();
        for (const auto& [name, place] : c.panels) {
            auto* panel = host->Window()->findChild<MotionFieldPanel*>(QString::fromLatin1(name));
            ASSERT_NE(panel, nullptr) << name;
            EXPECT_EQ(panel->geometry(), place) << name;
        }
        host->Window()->grab().save(
            Testing::PictureFile(QStringLiteral("PositionTab-%1.png").arg(QLatin1Char(letter))));
        // Everything that goes through the window, the picture included, must come before this;
        // the next pass opens a new host.
        host.reset();
    }
}

TEST_F(PositionLayoutTest, TheMotionPanelsControlsStandAsDesigned)
{
    const struct {
        MotionField field;
        Kind kind;
        const char* group;
        const char* caption;
        QSize size;
        std::vector<Control> controls;
        Qt::Alignment labelAlignment;
    } cases[] = {
        {MotionField::Range, Kind::Surface, "GroupMovement", "Movement", QSize(192, 80),
         {{"Labels(2)", "QLabel", QRect(20, 37, 75, 20), "Range (nmi)", ""},
          {"TextRange", "QLineEdit", QRect(112, 36, 60, 22), "", ""}},
         Qt::AlignLeft | Qt::AlignVCenter},
        {MotionField::Altitude, Kind::Air, "GroupAltitude", "Altitude", QSize(192, 77),
         {{"Labels", "QLabel", QRect(20, 36, 120, 20), "Altitude (m)", ""},
          {"TextAltitude", "QLineEdit", QRect(112, 35, 60, 22), "0", "The actual altitude in meters"}},
         Qt::AlignLeft | Qt::AlignVCenter},
        {MotionField::Depth, Kind::Subsurface, "GroupAltitude", "Depth", QSize(192, 77),
         {{"Labels(0)", "QLabel", QRect(20, 36, 75, 20), "Depth (m)", ""},
          {"TextDepth", "QLineEdit", QRect(112, 35, 60, 22), "0", ""}},
         Qt::AlignCenter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const Game::UnitPtr unit = AddSelected(c.kind);
        // Set before the tab opens. With a range of -1 the Surface row expects an empty TextRange,
        // not a number.
        if (auto* movable = Game::Unit::AsMovable(unit.get()))
            movable->Range = -1;
        OpenPosition(unit);
        MotionFieldPanel* panel = Motion(c.field);
        ASSERT_NE(panel, nullptr);
        // Altitude and Depth both name their group GroupAltitude, so the search starts from the
        // panel and not the window.
        auto* group = panel->findChild<QGroupBox*>(QString::fromLatin1(c.group));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), QString::fromLatin1(c.caption));
        EXPECT_EQ(group->geometry(), QRect(QPoint(0, 0), c.size));
        EXPECT_EQ(panel->size(), c.size);
        ExpectControls(group, c.controls);
        EXPECT_EQ(panel->Label()->alignment(), c.labelAlignment);
        // Where the label's box overlaps the field, a click still reaches the field.
        QTest::mouseClick(panel->Field(), Qt::LeftButton, {}, QPoint(3, 11));
        // The Altitude label runs to 20 + 120 = 140, past the field's left edge at 112. The click
        // 3 pixels into the field lands at 115, within that shared strip.
        EXPECT_EQ(QApplication::focusWidget(), panel->Field());
        panel->grab().save(Testing::PictureFile(QString::fromLatin1(c.caption) + QStringLiteral(".png")));
        host.reset();
    }
}

} // namespace
