// The Identification tab's panels on the real widgets, offscreen: the main window open on a loaded referee
// scenario, and a test host standing in for the editor window of the unit under test, carrying the tab's two
// panels at their places. The user's moves are QTest's keys and clicks.
#pragma once

#include "Builders.h"
#include "EditorHost.h"
#include "SignalRecorder.h"
#include "WidgetMoves.h"
#include "WindowMainFixture.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "movement/UnitRemoval.h"
#include "scenario/ScenarioContent.h"
#include "shell/Changes.h"
#include "ui/editors/IdentificationPanel.h"
#include "ui/editors/PressCheckBox.h"
#include "ui/editors/TextTagPanel.h"
#include "ui/main/InfoPanel.h"
#include "ui/main/WindowMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace Testing {

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    int paints = 0;
};

// The ways a unit leaves the scenario under its open editor.
struct WayOut {
    const char* what;
    std::function<void(const Game::UnitPtr&)> leave;
};
inline const std::vector<WayOut>& WaysOut()
{
    static const std::vector<WayOut> ways{
        {"scenario reset", [](const Game::UnitPtr&) { Game::Reset(); }},
        {"another scenario loaded", [](const Game::UnitPtr&) { Game::InstallScenario(ScenarioBuilder().Take()); }},
        {"unit taken out", [](const Game::UnitPtr& unit) { Game::RemoveUnits({unit}); }},
    };
    return ways;
}

class EditorPanelsTest : public WindowMainTest {
protected:
    EditorPanelsTest() : WindowMainTest(QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0))) {}

    void SetUp() override
    {
        WindowMainTest::SetUp();
        WindowMain::Get();
        Game::Status::IsScenarioLoaded = true;
        Game::Status::ScenarioName = QStringLiteral("Narrow Seas");
        emit Shell::Changes::Get().ScenarioLoaded();
        Game::Status::IsScenarioSaved = true;
        QApplication::processEvents();
    }
    void TearDown() override
    {
        host.reset();
        Game::Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }

    // A unit of the kind in the scenario, selected, as the editor finds it when it opens.
    Game::UnitPtr AddSelected(Game::Unit::Kind kind, const WantedUnit& wanted = {})
    {
        Game::UnitPtr unit = Game::Unit::MakeUnit(kind);
        Apply(*unit, wanted);
        Game::UnitArray.push_back(unit);
        Game::Status::SelectedUnit = unit;
        emit Shell::Changes::Get().SelectionChanged();
        QApplication::processEvents();
        Game::Status::IsScenarioSaved = true;
        return unit;
    }

    // The unit's editor with its Identification tab, shown and active.
    void Open(const Game::UnitPtr& unit)
    {
        host = std::make_unique<EditorHost>(unit);
        id = host->Add<IdentificationPanel>(QPoint(20, 38));
        tags = host->Add<TextTagPanel>(QPoint(282, 38));
        ASSERT_TRUE(host->Show());
    }

    // Types into a field as the user does: click into it, select what it holds, type (an empty text clears it).
    static void TypeInto(QLineEdit* field, const QString& text)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, text);
    }
    // Leaves the focused control with Tab.
    static void Leave() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    // Picks a row of a pop-up as the user does: opens its list and clicks the row.
    static void Pick(QComboBox* popup, const QString& row) { PickRow(popup, row); }

    static QStringList SelectedUnitLines() { return WindowMain::Get().SelectedUnitPanel()->Text().Lines; }

    std::unique_ptr<EditorHost> host;
    IdentificationPanel* id = nullptr;
    TextTagPanel* tags = nullptr;
};

} // namespace Testing
