// The eight unit editor windows as the user finds them, each opened from its "New" item of the Units menu: the
// frame, the title, the tabs, every panel on its page at its place, the order Tab walks them, a side change and
// "OK". The expected tables are the windows' design, written out here apart from the code's rows. Each window is
// also left as a picture per tab for a person to look at.
#include "TestMainCommon.h"
#include "UnitWindowFixture.h"

#include "model/Perception.h"
#include "model/Unit.h"
#include "ui/editors/BearingListModel.h"
#include "ui/editors/BearingPanel.h"
#include "ui/editors/IdentificationPanel.h"
#include "ui/editors/PerceptionPanel.h"
#include "ui/editors/PressCheckBox.h"

#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Game::Unit::Kind;

struct Placed {
    const char* name;
    const char* tab;
    QRect place; // in the window
};

struct WindowDesign {
    Kind kind;
    const char* newItem;
    const char* name;
    const char* title;
    QStringList tabs;
    // Page by page in the order Tab visits them, the identification panel first.
    std::vector<Placed> panels;
    const char* perception; // the perception panel a side change resets
    int okTop;
    bool tabStripFocus;
};

const QStringList SixTabs{"Identification", "Position", "Perception", "Sensors", "Weapons", "Passive Bearings"};
constexpr QRect FullPage(0, 23, 699, 320);

const std::vector<WindowDesign>& Designs()
{
    static const std::vector<WindowDesign> designs{
        {Kind::Air, "UnitsAirUnit", "WindowAirUnit", "Modify Air Unit", SixTabs,
         {{"ContainerIdClass1", "Identification", QRect(20, 38, 250, 205)},
          {"ContainerTextTagsAir1", "Identification", QRect(284, 38, 170, 270)},
          {"ContainerActiveSensors1", "Identification", QRect(466, 38, 216, 108)},
          {"ContainerPosition1", "Position", QRect(20, 38, 170, 300)},
          {"ContainerMovement1", "Position", QRect(406, 38, 192, 80)},
          {"ContainerAltitude1", "Position", QRect(202, 38, 192, 77)},
          {"ContainerPerceptionAir1", "Perception", QRect(20, 38, 512, 275)},
          {"ContainerSensors1", "Sensors", FullPage},
          {"ContainerWeapons1", "Weapons", FullPage},
          {"ContainerBearings1", "Passive Bearings", FullPage}},
         "ContainerPerceptionAir1", 360, false},
        {Kind::Installation, "UnitsInstallation", "WindowInstallation", "Modify Installation", SixTabs,
         {{"ContainerId1", "Identification", QRect(20, 38, 250, 143)},
          {"ContainerTextTags1", "Identification", QRect(282, 38, 170, 172)},
          {"ContainerActiveRadar1", "Identification", QRect(464, 38, 216, 76)},
          {"ContainerPosition1", "Position", QRect(20, 38, 170, 300)},
          {"ContainerPerception1", "Perception", QRect(20, 38, 512, 180)},
          {"ContainerSensors1", "Sensors", FullPage},
          {"ContainerWeapons1", "Weapons", FullPage},
          {"ContainerBearings1", "Passive Bearings", FullPage}},
         "ContainerPerception1", 360, false},
        {Kind::ReferencePoint, "UnitsReferencePoint", "WindowReferencePoint", "Modify Reference Point",
         {"Identification", "Position", "Sensors"},
         {{"ContainerId1", "Identification", QRect(20, 38, 250, 143)},
          {"ContainerTextTags1", "Identification", QRect(282, 38, 170, 172)},
          {"ContainerPosition1", "Position", QRect(20, 38, 170, 300)},
          {"ContainerSensors1", "Sensors", FullPage}},
         nullptr, 360, false},
        {Kind::LandFormation, "UnitsNewLandFormation", "WindowLandFormation", "Modify Land Formation", SixTabs,
         {{"ContainerId1", "Identification", QRect(20, 38, 250, 143)},
          {"ContainerTextTagsLand1", "Identification", QRect(282, 38, 170, 204)},
          {"ContainerActiveRadar1", "Identification", QRect(464, 38, 216, 76)},
          {"ContainerPosition1", "Position", QRect(20, 38, 170, 300)},
          {"ContainerMovement1", "Position", QRect(202, 38, 192, 80)},
          {"ContainerPerceptionSurfaceNoClass1", "Perception", QRect(20, 38, 512, 211)},
          {"ContainerSensors1", "Sensors", FullPage},
          {"ContainerWeapons1", "Weapons", FullPage},
          {"ContainerBearings1", "Passive Bearings", FullPage}},
         "ContainerPerceptionSurfaceNoClass1", 360, false},
        // The depth panel keeps its own width: its field would be cut at 170.
        {Kind::Sonobuoy, "UnitsSonobuoy", "WindowSonobuoy", "Modify Sonobuoy Unit",
         {"Identification", "Position", "Perception", "Sensors", "Passive Bearings"},
         {{"ContainerId1", "Identification", QRect(20, 38, 250, 143)},
          {"ContainerTextTagsBuoy1", "Identification", QRect(282, 38, 170, 204)},
          {"ContainerActiveSonar1", "Identification", QRect(464, 38, 216, 76)},
          {"ContainerPosition1", "Position", QRect(20, 38, 170, 300)},
          {"ContainerDepth1", "Position", QRect(202, 38, 192, 111)},
          {"ContainerPerceptionBuoy1", "Perception", QRect(20, 38, 512, 179)},
          {"ContainerSensors1", "Sensors", FullPage},
          {"ContainerBearings1", "Passive Bearings", FullPage}},
         "ContainerPerceptionBuoy1", 360, true},
        {Kind::Subsurface, "UnitsSubsurfaceUnit", "WindowSubsurfaceUnit", "Modify Subsurface Unit", SixTabs,
         {{"ContainerIdClass1", "Identification", QRect(20, 38, 250, 205)},
          {"ContainerTextTagsSub1", "Identification", QRect(282, 38, 170, 270)},
          {"ContainerActiveSensors1", "Identification", QRect(464, 38, 216, 108)},
          {"ContainerPosition1", "Position", QRect(20, 38, 170, 300)},
          {"ContainerMovement1", "Position", QRect(406, 38, 192, 80)},
          {"ContainerDepth1", "Position", QRect(202, 38, 192, 77)},
          {"ContainerPerceptionSub1", "Perception", QRect(20, 38, 512, 276)},
          {"ContainerSensors1", "Sensors", FullPage},
          {"ContainerWeapons1", "Weapons", FullPage},
          {"ContainerBearings1", "Passive Bearings", FullPage}},
         "ContainerPerceptionSub1", 360, true},
        {Kind::Surface, "UnitsSurfaceUnit", "WindowSurfaceUnit", "Modify Surface Unit", SixTabs,
         {{"ContainerIdClass1", "Identification", QRect(20, 38, 250, 205)},
          {"ContainerTextTagsSurface1", "Identification", QRect(282, 38, 170, 236)},
          {"ContainerActiveSensors1", "Identification", QRect(464, 38, 216, 108)},
          {"ContainerPosition1", "Position", QRect(20, 38, 170, 300)},
          {"ContainerMovement1", "Position", QRect(202, 38, 192, 80)},
          {"ContainerPerceptionSurface1", "Perception", QRect(20, 38, 512, 244)},
          {"ContainerSensors1", "Sensors", FullPage},
          {"ContainerWeapons1", "Weapons", FullPage},
          {"ContainerBearings1", "Passive Bearings", FullPage}},
         "ContainerPerceptionSurface1", 360, false},
        {Kind::Vehicle, "UnitsNewVehicle", "WindowVehicle", "Modify Vehicle Unit", SixTabs,
         {{"ContainerIdClass1", "Identification", QRect(20, 38, 250, 205)},
          {"ContainerTextTagsVehicle1", "Identification", QRect(282, 38, 170, 236)},
          {"ContainerActiveRadar1", "Identification", QRect(464, 38, 216, 76)},
          {"ContainerPosition1", "Position", QRect(20, 38, 170, 300)},
          {"ContainerMovement1", "Position", QRect(202, 38, 192, 80)},
          {"ContainerPerceptionSurface1", "Perception", QRect(20, 38, 512, 244)},
          {"ContainerSensors1", "Sensors", FullPage},
          {"ContainerWeapons1", "Weapons", FullPage},
          {"ContainerBearings1", "Passive Bearings", FullPage}},
         "ContainerPerceptionSurface1", 358, true},
    };
    return designs;
}

QStringList Captions(const TabPanel* tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs->TabBar()->count(); ++i)
        captions << tabs->TabBar()->tabText(i);
    return captions;
}

// Where Tab goes from "OK" on the current page, panel by panel, until it is back on "OK".
QStringList TabWalk(WindowUnit* editor)
{
    editor->PushOk()->setFocus(Qt::TabFocusReason);
    QStringList owners;
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString owner = Testing::OwnerOf(editor, QApplication::focusWidget());
        if (owners.isEmpty() || owners.back() != owner)
            owners << owner;
        if (owner == QStringLiteral("PushOk"))
            break;
    }
    return owners;
}

class UnitWindowLayoutTest : public Testing::UnitWindowTest {};

TEST_F(UnitWindowLayoutTest, EveryKindOpensFromItsNewItemWithItsTabsAndPanelsInPlace)
{
    LoadScenario();
    for (const WindowDesign& design : Designs()) {
        SCOPED_TRACE(design.name);
        Choose(design.newItem);
        WindowUnit* editor = Editor();
        ASSERT_NE(editor, nullptr);
        const Game::UnitPtr unit = editor->Unit();
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->GetKind(), design.kind);
        EXPECT_EQ(Game::UnitArray.back(), unit) << "the new unit stands in the scenario";
        EXPECT_EQ(Game::Status::SelectedUnit, unit);
        EXPECT_TRUE(Game::Status::IsUnitWindowOpen);

        // Where a placeholder needs it in this machine's font the identification panel is wider than designed:
        // the panels right of it on its page move along, and the window grows with it, the page keeping its
        // margin at the right, "OK" its place from the right edge and the lists that fill a page the whole width.
        const Placed& idPlaced = design.panels.front();
        UnitPanel* idPanel = editor->Panel(QString::fromLatin1(idPlaced.name));
        ASSERT_NE(idPanel, nullptr);
        const int grown = idPanel->width() - idPlaced.place.width();
        ASSERT_GE(grown, 0);
        const int added = grown;
        const auto expectedPlace = [&](const Placed& placed) {
            QRect place = placed.place;
            if (&placed == &idPlaced)
                place.setWidth(place.width() + grown);
            else if (QByteArray(placed.tab) == "Identification" && place.left() > idPlaced.place.right())
                place.translate(grown, 0);
            else if (place == FullPage)
                place.setWidth(place.width() + added);
            return place;
        };

        // The frame: fixed, floating above the main window without blocking it, no title-bar buttons.
        EXPECT_EQ(editor->objectName(), QString::fromLatin1(design.name));
        EXPECT_EQ(editor->windowTitle(), QString::fromLatin1(design.title));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(editor->size(), QSize(700 + added, 400));
        EXPECT_EQ(editor->minimumSize(), editor->maximumSize());
        EXPECT_EQ(editor->windowType(), Qt::Dialog);
        EXPECT_FALSE(editor->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                               Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(editor->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar)) << "nor one a window manager adds";
        EXPECT_FALSE(editor->isModal());
        EXPECT_EQ(editor->parentWidget(), main);

        TabPanel* tabs = editor->TabPanel1();
        EXPECT_EQ(tabs->objectName(), QStringLiteral("TabPanel1"));
        EXPECT_EQ(tabs->geometry(), QRect(0, 0, 700 + added, 345));
        EXPECT_EQ(Captions(tabs), design.tabs);
        EXPECT_EQ(tabs->CurrentIndex(), 0);
        EXPECT_EQ(bool(tabs->TabBar()->focusPolicy() & Qt::TabFocus), design.tabStripFocus);
        QPushButton* ok = editor->PushOk();
        EXPECT_EQ(ok->objectName(), QStringLiteral("PushOk"));
        EXPECT_EQ(ok->text(), QStringLiteral("OK"));
        EXPECT_EQ(ok->geometry(), QRect(600 + added, design.okTop, 80, 22));
        EXPECT_TRUE(ok->isDefault());

        // Every panel on its page, at its place in the window.
        for (const Placed& placed : design.panels) {
            SCOPED_TRACE(placed.name);
            UnitPanel* panel = editor->Panel(QString::fromLatin1(placed.name));
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->Unit(), unit);
            EXPECT_EQ(panel->parentWidget(), tabs->Page(int(design.tabs.indexOf(QString::fromLatin1(placed.tab)))));
            EXPECT_EQ(QRect(panel->mapTo(editor, QPoint()), panel->size()), expectedPlace(placed));
            EXPECT_FALSE(panel->focusPolicy() & Qt::TabFocus);
            EXPECT_FALSE(panel->autoFillBackground());
        }
        EXPECT_EQ(editor->findChildren<UnitPanel*>().size(), design.panels.size()) << "no panel beyond the design";

        // Page by page, Tab walks the strip where it takes the focus, the page's panels in order, then "OK".
        ASSERT_TRUE(Activate(editor));
        for (int page = 0; page < tabs->Count(); ++page) {
            SCOPED_TRACE(design.tabs[page].toStdString());
            tabs->SetCurrentIndex(page);
            QStringList expected;
            if (design.tabStripFocus)
                expected << QStringLiteral("TabBar");
            for (const Placed& placed : design.panels)
                if (design.tabs[page] == QLatin1String(placed.tab))
                    expected << QString::fromLatin1(placed.name);
            expected << QStringLiteral("PushOk");
            EXPECT_EQ(TabWalk(editor), expected);
            editor->grab().save(Testing::PictureFile(QStringLiteral("%1_%2.png").arg(design.name).arg(page + 1)));
        }

        // A side change empties what each side was shown of the unit and the bearings it held, and the window's
        // perception and bearing panels show that: the unit's own side no longer sees it, the other side does not
        // yet, and the blank bearing row is gone. A reference point's editor shows neither, and keeps them.
        const bool resets = design.kind != Kind::ReferencePoint;
        auto* perception = resets ? qobject_cast<PerceptionPanel*>(editor->Panel(QString::fromLatin1(design.perception)))
                                  : nullptr;
        auto* bearings = qobject_cast<BearingPanel*>(editor->Panel(QStringLiteral("ContainerBearings1")));
        ASSERT_EQ(perception != nullptr, resets);
        ASSERT_EQ(bearings != nullptr, resets);
        if (resets) {
            tabs->SetCurrentIndex(2);
            QTest::mouseClick(perception->CheckVisible(PerceptionPanel::Blue), Qt::LeftButton);
            ASSERT_EQ(unit->PerceptionArray.size(), 1u);
            tabs->SetCurrentIndex(int(design.tabs.indexOf(QStringLiteral("Passive Bearings"))));
            QTest::mouseClick(bearings->PushAdd(), Qt::LeftButton);
            ASSERT_EQ(bearings->Model().rowCount(), 1);
        } else {
            unit->PerceptionArray.push_back(std::make_shared<Game::Perception::CPerception>(QStringLiteral("Red")));
        }
        auto* id = qobject_cast<IdentificationPanel*>(editor->Panel(QString::fromLatin1(design.panels.front().name)));
        ASSERT_NE(id, nullptr);
        tabs->SetCurrentIndex(0);
        ASSERT_NE(unit->Side, QStringLiteral("Red"));
        Pick(id->PopupSide(), QStringLiteral("Red"));
        EXPECT_EQ(unit->Side, QStringLiteral("Red"));
        EXPECT_EQ(unit->PerceptionArray.empty(), resets);
        if (resets) {
            EXPECT_FALSE(perception->Group(PerceptionPanel::Red)->isVisibleTo(perception));
            EXPECT_TRUE(perception->Group(PerceptionPanel::Blue)->isVisibleTo(perception));
            EXPECT_FALSE(perception->CheckVisible(PerceptionPanel::Blue)->isChecked());
            EXPECT_TRUE(perception->CheckVisible(PerceptionPanel::Blue)->isEnabled());
            EXPECT_EQ(perception->Held(PerceptionPanel::Blue), nullptr);
            EXPECT_EQ(bearings->Model().rowCount(), 0);
        }
        EXPECT_EQ(Editor(), editor);

        // "OK" marks the scenario unsaved, lets the unit go and gives the main window back.
        Game::Status::IsScenarioSaved = true;
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(Editor(), nullptr);
        EXPECT_FALSE(Game::Status::IsScenarioSaved);
        EXPECT_FALSE(Game::Status::IsUnitWindowOpen);
        EXPECT_EQ(Game::Status::SelectedUnit, nullptr);
        Settle();
    }
}

} // namespace
