// The unit editor's list cells that write at each keystroke, on the real window: a cell whose text is selected and
// typed over with the very text it showed, then left with Return or Tab, changes nothing and marks nothing, though
// every keystroke on the way was written (the map follows the typing).
#include "TestMainCommon.h"
#include "UnitWindowFixture.h"

#include "editors/ArcRows.h"
#include "editors/BearingList.h"
#include "model/Edits.h"
#include "ui/editors/ArcPanel.h"
#include "ui/editors/ArcTableView.h"
#include "ui/editors/BearingPanel.h"
#include "ui/editors/PanelListView.h"

#include <QAbstractItemView>
#include <gtest/gtest.h>

namespace {

using Game::RangeGraphics::CArc;

// What the typing could change: every typed value of the ship's arcs and bearings, and how many there are.
QStringList Typed(const Game::Unit::CUnit& unit)
{
    QStringList values;
    for (const auto* arcs : {&unit.SensorArray, &unit.WeaponArray})
        for (const auto& arc : *arcs)
            values << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(arc->Label)
                          .arg(arc->MinRange, 0, 'g', 17)
                          .arg(arc->MaxRange, 0, 'g', 17)
                          .arg(arc->StartAngle, 0, 'g', 17)
                          .arg(arc->ArcAngle, 0, 'g', 17);
    for (const auto& bearing : unit.BearingArray)
        values << QStringLiteral("%1 %2").arg(bearing->Label).arg(bearing->BeamWidth);
    return values;
}

class RetypedCellsTest : public Testing::UnitWindowTest {
protected:
    void SetUp() override
    {
        UnitWindowTest::SetUp();
        LoadScenario();
        const auto arc = [](const char* label, double min, double max, double start, double span) {
            auto made = std::make_shared<CArc>();
            made->Label = QString::fromLatin1(label);
            made->MinRange = min;
            made->MaxRange = max;
            made->StartAngle = start;
            made->ArcAngle = span;
            return made;
        };
        ship->SensorArray = {arc("Type 992", 1.5, 12.25, 22.5, 135)};
        ship->WeaponArray = {arc("Sea Dart", 2.5, 30.75, 210, 300)};
        const Shell::GameTime clock = Game::Status::CurrentPositionTime;
        Testing::HoldBearing(ship, bandit,
                             {.Label = QStringLiteral("Contact A"), .BeamWidth = 20, .From = clock.AddSeconds(-60),
                              .To = clock.AddYears(1)});
    }

    // The ship's editor, opened as "Modify Existing Unit" opens it, on the page that holds the panel.
    QAbstractItemView* ListOn(const char* panelName)
    {
        Game::Status::SelectedUnit = ship;
        Choose("UnitsModifyExistingUnit");
        WindowUnit* editor = Editor();
        if (!editor || !Activate(editor))
            return nullptr;
        UnitPanel* panel = editor->Panel(QString::fromLatin1(panelName));
        if (!panel)
            return nullptr;
        TabPanel* tabs = editor->TabPanel1();
        for (int page = 0; page < tabs->Count(); ++page)
            if (tabs->Page(page)->isAncestorOf(panel))
                tabs->SetCurrentIndex(page);
        QApplication::processEvents();
        if (auto* arcs = qobject_cast<ArcPanel*>(panel))
            return arcs->ListboxArcs();
        if (auto* bearings = qobject_cast<BearingPanel*>(panel))
            return bearings->ListboxBearings();
        return nullptr;
    }

    static QLineEdit* OpenCell(QAbstractItemView* list, int column)
    {
        const QModelIndex cell = list->model()->index(0, column);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cell).center());
        QApplication::processEvents();
        for (QLineEdit* editor : list->viewport()->findChildren<QLineEdit*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }
};

TEST_F(RetypedCellsTest, ACellTypedOverWithTheTextItShowedChangesNothingAndMarksNothing)
{
    const struct {
        const char* panel;
        int column;
    } cells[] = {
        {"ContainerSensors1", Editors::ArcName},    {"ContainerSensors1", Editors::ArcMin},
        {"ContainerSensors1", Editors::ArcMax},     {"ContainerSensors1", Editors::ArcStart},
        {"ContainerSensors1", Editors::ArcSpan},    {"ContainerWeapons1", Editors::ArcName},
        {"ContainerWeapons1", Editors::ArcMin},     {"ContainerWeapons1", Editors::ArcMax},
        {"ContainerWeapons1", Editors::ArcStart},   {"ContainerWeapons1", Editors::ArcSpan},
        {"ContainerBearings1", Editors::BearingLabel}, {"ContainerBearings1", Editors::BearingWidth},
    };
    const QStringList before = Typed(*ship);
    for (const auto& cell : cells)
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
            SCOPED_TRACE(QStringLiteral("%1 column %2, %3")
                             .arg(QString::fromLatin1(cell.panel))
                             .arg(cell.column)
                             .arg(key == Qt::Key_Return ? "Return" : "Tab")
                             .toStdString());
            QAbstractItemView* list = ListOn(cell.panel);
            ASSERT_NE(list, nullptr);
            Game::Status::IsScenarioSaved = true;
            const QString shown = list->model()->index(0, cell.column).data().toString();
            ASSERT_GT(shown.size(), 1) << "a text typed in more than one keystroke";

            QLineEdit* editor = OpenCell(list, cell.column);
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClick(editor, shown.at(0).toLatin1());
            EXPECT_NE(Typed(*ship), before) << "each keystroke is written";
            QTest::keyClicks(editor, shown.mid(1));
            QTest::keyClick(editor, key);
            QApplication::processEvents();

            EXPECT_TRUE(Game::Status::IsScenarioSaved);
            EXPECT_EQ(Typed(*ship), before);
            EXPECT_EQ(list->model()->index(0, cell.column).data().toString(), shown);
            // Tab may have opened the next cell: left as it opened, it changes nothing either.
            QTest::mouseClick(Editor()->PushOk(), Qt::LeftButton);
            Settle();
            ASSERT_EQ(Editor(), nullptr);
            EXPECT_EQ(Typed(*ship), before);
        }
}

// The mark is taken back only where the typing alone made it: a value typed and typed back after another edit,
// or a typing that ends on another value, leaves the scenario unsaved.
TEST_F(RetypedCellsTest, TheMarkStaysWhereSomethingChanged)
{
    QAbstractItemView* list = ListOn("ContainerSensors1");
    ASSERT_NE(list, nullptr);
    Game::Status::IsScenarioSaved = true;
    QLineEdit* editor = OpenCell(list, Editors::ArcMax);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("12.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(Game::Status::IsScenarioSaved) << "a new value";
    EXPECT_EQ(ship->SensorArray[0]->MaxRange, 12.5);

    Game::Status::IsScenarioSaved = true;
    editor = OpenCell(list, Editors::ArcMin);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("1"));
    bandit->Name = QStringLiteral("Bear");
    Game::MarkEdited(bandit); // another edit while the cell is open
    QTest::keyClicks(editor, QStringLiteral(".5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(ship->SensorArray[0]->MinRange, 1.5);
    EXPECT_FALSE(Game::Status::IsScenarioSaved) << "the other edit stands";
}

} // namespace
