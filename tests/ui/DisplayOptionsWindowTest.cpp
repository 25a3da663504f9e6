// The display options window on the real main window: opened from Customize > Display Options, its pop-ups show
// the settings in force and set them when a user picks a row, its boxes change on the press, and the canvas, the
// scale bar and the depth key follow each choice with one repaint.
#include "Builders.h"
#include "OptionsWindowsFixture.h"
#include "SignalRecorder.h"
#include "TestMainCommon.h"
#include "model/Game.h"
#include "model/Unit.h"
#include "ui/dialogs/WindowCustomizeDisplay.h"
#include "ui/main/ContainerDepthLevels.h"
#include "ui/main/ContainerScalebar.h"
#include "view/DisplaySettings.h"
#include "view/ScreenTransform.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace D = Game::Display;

class DisplayOptionsWindowTest : public Testing::OptionsWindowTest {
protected:
    WindowCustomizeDisplay* Open()
    {
        Testing::ChooseMenuItem(QStringLiteral("CustomizeDisplay"));
        return WindowCustomizeDisplay::Instance();
    }
    // Picks a row of a pop-up as a user does: the pop-up's list opens and the row is clicked.
    static void Pick(QComboBox* popup, int row)
    {
        popup->showPopup();
        QAbstractItemView* list = popup->view();
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        ASSERT_TRUE(rect.isValid()) << row;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
        ASSERT_FALSE(list->isVisible()) << "the click closes the list";
    }
};

QStringList RowsOf(const QComboBox* popup)
{
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    return rows;
}

TEST_F(DisplayOptionsWindowTest, OpensWithItsRowsShowingTheSettingsInForceAndFiresNoChange)
{
    Testing::SignalRecorder changes;
    const int before = MapRenders();
    WindowCustomizeDisplay* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Customize Display"));
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";
    EXPECT_GE(w->width(), 288);
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(RowsOf(w->PopupSet()), (QStringList{"CWS Color Filled", "CWS Color Unfilled", "CWS Mono Filled", "NTDS",
                                                  "WW2"}));
    EXPECT_EQ(RowsOf(w->PopupSize()), (QStringList{"Dots", "Reduced", "Default", "Enlarged"}));
    EXPECT_EQ(RowsOf(w->PopupScale()), (QStringList{"Normal 1.0x", "Large 1.5x", "XLarge 2.0x"}));
    EXPECT_EQ(RowsOf(w->PopupUnitOfDist()), (QStringList{"Nautical Miles", "Yards", "Meters"}));
    EXPECT_EQ(w->PopupSet()->currentText(), QStringLiteral("CWS Color Filled"));
    EXPECT_EQ(w->PopupSize()->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(w->PopupScale()->currentText(), QStringLiteral("Normal 1.0x"));
    EXPECT_EQ(w->PopupUnitOfDist()->currentText(), QStringLiteral("Nautical Miles"));
    EXPECT_EQ(w->CheckFriendlySymbols()->text(), QStringLiteral("Use \"Friend\" symbols for own side"));
    EXPECT_EQ(w->CheckBackground()->toolTip(),
              QStringLiteral("Draws a rectangle under sensor, weapon, and cursor labels for clarity."));
    EXPECT_TRUE(w->PushOk()->isDefault());
    for (const char* caption : {"Labels0", "Labels1", "Labels2", "Labels4"}) {
        const auto* label = w->findChild<QLabel*>(QString::fromLatin1(caption));
        ASSERT_NE(label, nullptr) << caption;
        EXPECT_GE(label->width(), label->sizeHint().width()) << "the caption is not cut: " << caption;
    }
    EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), 0);
    EXPECT_EQ(MapRenders(), before) << "opening repaints nothing";
    w->grab().save(Testing::PictureFile(QStringLiteral("display_options.png")));

    // Asked for again while open: the same window, as it was.
    Pick(w->PopupSize(), 0);
    Testing::ChooseMenuItem(QStringLiteral("CustomizeDisplay"));
    EXPECT_EQ(WindowCustomizeDisplay::Instance(), w);
    EXPECT_EQ(w->PopupSize()->currentText(), QStringLiteral("Dots"));
}

// A value that is no row of its pop-up opens with no row selected and is kept until a row is chosen.
TEST_F(DisplayOptionsWindowTest, AValueThatMatchesNoRowSelectsNoneAndIsKept)
{
    Game::CurrentSymbolSet = 5;
    D::SymbolSize = 20;
    D::SymbolScale = 1.25;
    D::CurrentUnitOfDistance = 3;
    WindowCustomizeDisplay* w = Open();
    for (QComboBox* popup : {w->PopupSet(), w->PopupSize(), w->PopupScale(), w->PopupUnitOfDist()})
        EXPECT_EQ(popup->currentIndex(), -1) << popup->objectName().toStdString();
    EXPECT_EQ(Game::CurrentSymbolSet, 5);
    EXPECT_EQ(D::SymbolSize, 20);
    EXPECT_EQ(D::SymbolScale, 1.25);
    EXPECT_EQ(D::CurrentUnitOfDistance, 3);
    Pick(w->PopupSet(), 4);
    EXPECT_EQ(Game::CurrentSymbolSet, 4);
}

// Each pick writes its setting and announces it once; a scale row writes its thickness with it. The map picture
// is drawn again once for a scale change, which the scale bar and the depth key follow.
TEST_F(DisplayOptionsWindowTest, EachPickWritesItsSettingAndAnnouncesItOnce)
{
    D::SymbolScale = 1.5;
    D::SymbolThickness = 1;
    WindowCustomizeDisplay* w = Open();
    EXPECT_EQ(w->PopupScale()->currentText(), QStringLiteral("Large 1.5x"));
    EXPECT_EQ(D::SymbolThickness, 1) << "the opening writes nothing";

    struct Case {
        QComboBox* popup;
        int row;
        std::function<bool()> written;
    };
    const Case cases[] = {
        {w->PopupScale(), 2, [] { return D::SymbolScale == 2.0 && D::SymbolThickness == 3; }},
        {w->PopupScale(), 1, [] { return D::SymbolScale == 1.5 && D::SymbolThickness == 2; }},
        {w->PopupSet(), 3, [] { return Game::CurrentSymbolSet == 3; }},
        {w->PopupSize(), 0, [] { return D::SymbolSize == 8; }},
        {w->PopupUnitOfDist(), 1, [] { return D::CurrentUnitOfDistance == D::UnitYards; }},
    };
    for (const Case& c : cases) {
        const std::string name = c.popup->objectName().toStdString() + " row " + std::to_string(c.row);
        Testing::SignalRecorder changes;
        Pick(c.popup, c.row);
        EXPECT_TRUE(c.written()) << name;
        EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), 1) << name;
    }
}

TEST_F(DisplayOptionsWindowTest, AScaleChangeRepaintsTheMapOnceAndLaysOutTheScaleBarAndDepthKey)
{
    D::ShowScaleBar = D::ShowDepthKey = true;
    emit Shell::Changes::Get().DisplayChanged();
    Settle();
    const double keyText = window->ContainerDepthLevels1()->Layout().FontPoints;
    const double barText = window->ContainerScalebar1()->Layout().FontPoints;
    WindowCustomizeDisplay* w = Open();
    const int before = MapRenders();
    Pick(w->PopupScale(), 2);
    EXPECT_EQ(MapRenders(), before + 1);
    EXPECT_DOUBLE_EQ(window->ContainerDepthLevels1()->Layout().FontPoints, 2 * keyText);
    EXPECT_DOUBLE_EQ(window->ContainerScalebar1()->Layout().FontPoints, 2 * barText);
}

// The symbol set chosen is the one the canvas draws: the unit's pixels are those of a fresh canvas set to NTDS
// otherwise, and differ from the CWS symbol it showed.
TEST_F(DisplayOptionsWindowTest, TheCanvasDrawsTheSymbolSetChosen)
{
    const auto unit = Testing::AddUnit<Game::Unit::CSurfaceUnit>({.At = QPointF(0, 0)});
    emit Shell::Changes::Get().UnitChanged(unit);
    const QPoint at(D::GetScreenX(0), D::GetScreenY(0));
    const QRect around(at - QPoint(20, 20), QSize(40, 40));
    const QImage cws = Shown().copy(around);
    Pick(Open()->PopupSet(), 3);
    const QImage chosen = Shown().copy(around);
    EXPECT_NE(chosen, cws);
    Testing::CloseWindows();
    SetUp(); // a fresh window, set to NTDS without the options window
    Game::CurrentSymbolSet = 3;
    Game::UnitArray.push_back(unit);
    emit Shell::Changes::Get().UnitChanged(unit);
    EXPECT_EQ(Shown().copy(around), chosen);
    chosen.save(Testing::PictureFile(QStringLiteral("display_options_ntds.png")));
}

TEST_F(DisplayOptionsWindowTest, ABoxChangesOnThePressAndOnceOnly)
{
    WindowCustomizeDisplay* w = Open();
    QCheckBox* box = w->CheckBackground();
    ASSERT_TRUE(box->isEnabled());
    const QPoint on(8, box->height() / 2);
    Testing::SignalRecorder changes;
    QTest::mousePress(box, Qt::LeftButton, {}, on);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(D::ShowLabelBackground) << "the press sets it";
    QTest::mouseRelease(box, Qt::LeftButton, {}, on);
    EXPECT_TRUE(box->isChecked()) << "the release does not toggle it back";
    EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), 1);
    QTest::mouseClick(box, Qt::LeftButton, {}, on);
    EXPECT_FALSE(D::ShowLabelBackground);
    EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), 2);
}

// Friendly symbols are a Red player's choice: opened in referee mode or for Blue the box is off and disabled, and
// a flag left on is turned off and announced, so the map stops drawing them.
TEST_F(DisplayOptionsWindowTest, TheFriendlyBoxIsARedPlayersOnly)
{
    struct Case {
        bool referee;
        const char* side;
        bool offered;
    };
    for (const Case c : {Case{true, "Referee", false}, Case{false, "Blue", false}, Case{false, "Red", true}}) {
        Game::Status::IsRefereeMode = c.referee;
        Game::Status::PlayerSide = QString::fromLatin1(c.side);
        D::UseFriendSymbols = true;
        Testing::SignalRecorder changes;
        WindowCustomizeDisplay* w = Open();
        EXPECT_EQ(w->CheckFriendlySymbols()->isEnabled(), c.offered) << c.side;
        EXPECT_EQ(w->CheckFriendlySymbols()->isChecked(), c.offered) << c.side;
        EXPECT_EQ(D::UseFriendSymbols, c.offered) << c.side;
        EXPECT_EQ(changes.Count(QStringLiteral("DisplayChanged")), c.offered ? 0 : 1) << c.side;
        if (c.offered) {
            QTest::mousePress(w->CheckFriendlySymbols(), Qt::LeftButton, {}, QPoint(8, 8));
            EXPECT_FALSE(D::UseFriendSymbols) << c.side;
        }
        w->close();
        Settle();
    }
}

// Return presses OK, which closes the window and hands the focus back to the main window; the choices stay.
TEST_F(DisplayOptionsWindowTest, ReturnClosesThroughOkAndTheMainWindowTakesTheFocus)
{
    WindowCustomizeDisplay* w = Open();
    Pick(w->PopupSize(), 3);
    QTest::keyClick(w, Qt::Key_Return);
    Settle();
    EXPECT_EQ(WindowCustomizeDisplay::Instance(), nullptr);
    EXPECT_EQ(D::SymbolSize, 32);
    EXPECT_EQ(QApplication::activeWindow(), window);
    EXPECT_EQ(Open()->PopupSize()->currentText(), QStringLiteral("Enlarged")) << "a fresh window, up to date";
}

} // namespace
