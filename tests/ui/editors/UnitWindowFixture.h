// The unit editor windows on the real main window, offscreen: a referee scenario loaded as a load installs it,
// the menus chosen and the keys pressed as the user does. For the ui test binary only.
#pragma once

#include "Builders.h"
#include "ModalAnswers.h"
#include "WidgetMoves.h"
#include "WindowMainFixture.h"
#include "model/Status.h"
#include "scenario/ScenarioContent.h"
#include "ui/editors/TabPanel.h"
#include "ui/editors/UnitPanel.h"
#include "ui/editors/WindowUnit.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace Testing {

// The panel of the editor that holds the widget, by its instance name; the tab strip and the OK button by
// theirs.
inline QString OwnerOf(const WindowUnit* editor, const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    if (widget == editor->PushOk())
        return QStringLiteral("PushOk");
    if (widget == editor->TabPanel1()->TabBar())
        return QStringLiteral("TabBar");
    for (const QWidget* w = widget; w && w != editor; w = w->parentWidget())
        if (qobject_cast<const UnitPanel*>(w))
            return w->objectName();
    return widget->objectName();
}

class UnitWindowTest : public WindowMainTest {
protected:
    UnitWindowTest() : WindowMainTest(QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0))) {}

    void SetUp() override
    {
        WindowMainTest::SetUp();
        main = &WindowMain::Get();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    void TearDown() override
    {
        Game::Status::IsScenarioSaved = true; // closing asks nothing
        WindowMainTest::TearDown();
    }

    // A referee scenario of a blue surface ship "Alpha" at (10, 10) and a red aircraft "Bandit" at (-20, 5),
    // installed as a load installs it: loaded and saved.
    void LoadScenario()
    {
        ScenarioBuilder builder;
        builder.Named(QStringLiteral("Narrow Seas"));
        ship = builder.Unit<Game::Unit::CSurfaceUnit>({.Side = "Blue", .At = QPointF(10, 10), .Name = "Alpha"});
        bandit = builder.Unit<Game::Unit::CAirUnit>({.Side = "Red", .At = QPointF(-20, 5), .Name = "Bandit"});
        ASSERT_TRUE(Game::InstallScenario(builder.Take()));
        QApplication::processEvents();
    }

    QAction* Item(const char* name) const { return MainMenuBar::Item(main->menuBar(), QString::fromLatin1(name)); }
    // Chooses a menu item as the user does: its menu opens first, so the item is enabled as the rules say now.
    void Choose(const char* name) const
    {
        QAction* item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        for (QMenu* menu : main->menuBar()->findChildren<QMenu*>())
            if (menu->actions().contains(item))
                emit menu->aboutToShow();
        item->trigger();
        QApplication::processEvents();
    }

    static WindowUnit* Editor() { return WindowUnit::Instance(); }
    // Runs the deferred deletes of the windows that closed.
    static void Settle()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    // Shows the editor active, so the keys reach it as the user's do.
    static bool Activate(WindowUnit* editor)
    {
        editor->activateWindow();
        return QTest::qWaitForWindowActive(editor);
    }

    // Types into a field as the user does: click into it, select what it holds, type.
    static void TypeInto(QLineEdit* field, const QString& text)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // Picks a row of a pop-up as the user does: opens its list and clicks the row.
    static void Pick(QComboBox* popup, const QString& row) { PickRow(popup, row); }

    WindowMain* main = nullptr;
    Game::UnitPtr ship, bandit;
};

} // namespace Testing
