// The active radar and sonar switches on the real widgets: each kind's panel as designed, the boxes filled from
// the unit's flags, a press or Space flipping box and flag together once, and a unit that left the scenario. The
// access rule it shares with the arc panels is tested with theirs.
#include "ControlWalk.h"
#include "SensorPanelsFixture.h"
#include "TestMainCommon.h"
#include "ui/editors/ActiveSensorPanel.h"

#include <QGroupBox>
#include <gtest/gtest.h>

namespace {

using Game::Unit::Kind;
using Game::UnitPtr;

// Opens the panel in the shared fixture's host, drives its boxes with real mouse and key events,
// and compares them with the unit's two flags. The fixture adds nothing to its base. Looped cases
// end with host.reset(), so the next one opens a new panel on a newly added unit.
class ActiveSensorPanelTest : public Testing::SensorPanelsTest {};

TEST_F(ActiveSensorPanelTest, EachKindsPanelStandsAsDesigned)
{
    const struct {
        Kind kind;
        const char* name;
        QSize size;
        QStringList boxes;       // in tab order
        // The top of each box, matched to boxes by index. The second box sits 32 below the first,
        // and a panel with one box is 32 lower in height: 76 against 108.
        std::vector<int> tops;
    } cases[] = {
        {Kind::Air, "ContainerActiveSensors1", QSize(216, 108), {"CheckRadar", "CheckSonar"}, {36, 68}},
        {Kind::Subsurface, "ContainerActiveSensors1", QSize(216, 108), {"CheckRadar", "CheckSonar"}, {36, 68}},
        {Kind::Surface, "ContainerActiveSensors1", QSize(216, 108), {"CheckRadar", "CheckSonar"}, {36, 68}},
        {Kind::Installation, "ContainerActiveRadar1", QSize(216, 76), {"CheckRadar"}, {36}},
        {Kind::LandFormation, "ContainerActiveRadar1", QSize(216, 76), {"CheckRadar"}, {36}},
        {Kind::Vehicle, "ContainerActiveRadar1", QSize(216, 76), {"CheckRadar"}, {36}},
        {Kind::Sonobuoy, "ContainerActiveSonar1", QSize(216, 76), {"CheckSonar"}, {36}},
    };
    for (const auto& c : cases) {
        // Several kinds share one expected name and size, so the trace is what tells a failure in
        // one from a failure in another.
        SCOPED_TRACE(Game::Unit::InfoOf(c.kind).defaultType);
        auto* panel = OpenPanel<ActiveSensorPanel>(AddSelected(c.kind));
        EXPECT_EQ(panel->objectName(), c.name);
        EXPECT_EQ(panel->size(), c.size);
        QGroupBox* group = panel->GroupBox1();
        EXPECT_EQ(group->title(), "Active Sensors");
        EXPECT_TRUE(group->font().bold());
        EXPECT_EQ(group->geometry(), QRect(QPoint(0, 0), c.size));
        QStringList made;
        // findChildren reports the boxes in child order, so the comparison also catches an extra
        // box or a swapped pair.
        for (auto* box : group->findChildren<PressCheckBox*>())
            made << box->objectName();
        EXPECT_EQ(made, c.boxes);
        for (int i = 0; i < c.boxes.size(); ++i) {
            auto* box = group->findChild<PressCheckBox*>(c.boxes[i]);
            EXPECT_EQ(box->geometry(), QRect(20, c.tops[std::size_t(i)], 176, 20));
            EXPECT_EQ(box->text(), c.boxes[i] == "CheckRadar" ? "Show Active Radar" : "Show Active Sonar");
            // Qt hands a parent's font down to its children, so the boxes stay plain inside the
            // bold group only if their own font says so.
            EXPECT_FALSE(box->font().bold());
        }
        EXPECT_EQ(Testing::WalkTabs(group->findChild<PressCheckBox*>(c.boxes.front()), std::size_t(c.boxes.size())),
                  c.boxes);
        // Three kinds share ContainerActiveSensors1 and three share ContainerActiveRadar1, so the
        // kind's letter goes into the picture's name as well.
        panel->grab().save(Testing::PictureFile(QString::fromLatin1(c.name) + u'-' +
                                                Game::Unit::InfoOf(c.kind).letter + QStringLiteral(".png")));
        host.reset();
    }
}

TEST_F(ActiveSensorPanelTest, ThePressFlipsBoxAndFlagTogetherOnce)
{
    const struct {
        const char* what;
        Kind kind;
        const char* box;
        // Member pointers let one loop body drive either flag, whichever the case names.
        bool Game::Unit::CUnit::* flag;
        bool Game::Unit::CUnit::* other; // the flag the panel must leave alone
        bool key;                        // Space instead of a press
    } cases[] = {
        {"radar", Kind::Surface, "CheckRadar", &Game::Unit::CUnit::IsActiveRadar, &Game::Unit::CUnit::IsActiveSonar,
         false},
        {"sonar", Kind::Subsurface, "CheckSonar", &Game::Unit::CUnit::IsActiveSonar,
         &Game::Unit::CUnit::IsActiveRadar, false},
        {"sonar by Space", Kind::Air, "CheckSonar", &Game::Unit::CUnit::IsActiveSonar,
         &Game::Unit::CUnit::IsActiveRadar, true},
        {"a buoy's sonar", Kind::Sonobuoy, "CheckSonar", &Game::Unit::CUnit::IsActiveSonar,
         &Game::Unit::CUnit::IsActiveRadar, false},
        {"a vehicle's radar by Space", Kind::Vehicle, "CheckRadar", &Game::Unit::CUnit::IsActiveRadar,
         &Game::Unit::CUnit::IsActiveSonar, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnitPtr unit = AddSelected(c.kind);
        // Both flags are set before the panel opens, since the box takes its first state from the
        // unit. The other flag starts true so that a stray clearing of it shows at the end. A
        // shared pointer has no ->* of its own, hence get().
        unit.get()->*c.flag = true;
        unit.get()->*c.other = true;
        // Made before the panel, so that a change announced while opening would be caught.
        Testing::SignalRecorder recorder;
        auto* panel = OpenPanel<ActiveSensorPanel>(unit);
        auto* box = panel->GroupBox1()->findChild<PressCheckBox*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isChecked()) << "filled from the unit";
        EXPECT_TRUE(recorder.changes.empty()) << "opening writes nothing";
        // Set true by hand, or the check after the first flip could pass on a value that was false
        // all along.
        Game::Status::IsScenarioSaved = true;

        const auto flip = [&] {
            if (c.key) {
                box->setFocus();
                QTest::keyClick(box, Qt::Key_Space);
            } else {
                QTest::mouseClick(box, Qt::LeftButton);
            }
            QApplication::processEvents();
        };
        flip();
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(unit.get()->*c.flag);
        // Comparing the whole list of names proves one announcement of this kind and none of
        // another.
        EXPECT_EQ(recorder.Names(), QStringList{"UnitChanged"});
        EXPECT_FALSE(Game::Status::IsScenarioSaved);
        flip();
        EXPECT_TRUE(box->isChecked());
        EXPECT_TRUE(unit.get()->*c.flag);
        // The recorder is not emptied between the flips, so this is the total: one for each.
        EXPECT_EQ(recorder.Count("UnitChanged"), 2);
        EXPECT_TRUE(unit.get()->*c.other);
        host.reset();
    }
}

TEST_F(ActiveSensorPanelTest, NothingReachesAUnitThatLeftTheScenario)
{
    for (const auto& c : Testing::WaysOut()) {
        SCOPED_TRACE(c.what);
        const UnitPtr unit = AddSelected(Kind::Surface);
        auto* panel = OpenPanel<ActiveSensorPanel>(unit);
        c.leave(unit);
        QApplication::processEvents();
        // Made after the unit has left, so that what the leaving itself announces is not counted.
        Testing::SignalRecorder recorder;
        // The two boxes are tried by different means, one by mouse and one by Space. The test sets
        // neither flag, so a true one below would come from a box.
        QTest::mouseClick(panel->CheckRadar(), Qt::LeftButton);
        QTest::keyClick(panel->CheckSonar(), Qt::Key_Space);
        EXPECT_FALSE(unit->IsActiveRadar || unit->IsActiveSonar);
        EXPECT_TRUE(recorder.changes.empty());
        host.reset();
        // A way out may have cleared this; the next case starts from a loaded scenario again.
        Game::Status::IsScenarioLoaded = true;
    }
}

} // namespace
