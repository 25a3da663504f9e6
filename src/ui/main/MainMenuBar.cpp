/*
 * Builds the menus from the core's table and ties each command to its handler, its enabling rule
 * and its check mark. Items are not kept in variables: the object name set while building is the
 * key by which Item finds them later, so the names must match those in the table. A chosen command
 * asks the rules again, runs its handler if allowed, then sets the marks from the model.
 */
#include "ui/main/MainMenuBar.h"

#include "canvas/MenuItems.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "shell/SameText.h"
#include "view/DisplaySettings.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace MainMenuBar {
namespace {

bool IsSideShown(const QString& side)
{
    return Shell::SameText(Game::Display::ShowSide, side);
}

// Each check mark that shows model state, and the state it shows.
struct ModelCheck {
    const QString& item;
    bool (*isOn)();
};

// A checkable item without a row here keeps whatever mark Qt gives it on a click, since
// UpdateCheckMarks goes through these rows only.
const ModelCheck ModelChecks[] = {
    {FileSaveMovementTracks, [] { return Game::Status::SaveMovementTracks; }},
    {ShowSideAll, [] { return IsSideShown(QStringLiteral("All")); }},
    {ShowSideBlue, [] { return IsSideShown(QStringLiteral("Blue")); }},
    {ShowSideRed, [] { return IsSideShown(QStringLiteral("Red")); }},
};

QAction* AddEntry(QMenu* menu, const Game::Menus::MenuEntry& entry)
{
    QAction* action = entry.IsSeparator() ? menu->addSeparator() : menu->addAction(entry.Caption);
    action->setObjectName(entry.Name);
    action->setCheckable(entry.Checkable);
    // PortableText reads the table's key names the same way whatever the language of the system.
    if (!entry.Shortcut.isEmpty())
        action->setShortcut(QKeySequence(entry.Shortcut, QKeySequence::PortableText));
    return action;
}

} // namespace

QMenuBar* Create(QWidget* window, const Handlers& handlers, std::function<Game::Menus::MenuState()> state)
{
    auto* bar = new QMenuBar(window);
    for (const Game::Menus::Menu& menu : Game::Menus::MainMenus()) {
        QMenu* title = bar->addMenu(menu.Caption);
        title->setObjectName(menu.Name);
        title->menuAction()->setObjectName(menu.Name);
        // The lambda holds its own copy of state and calls it at each opening, so the enabling is
        // worked out from the moment the menu is shown.
        QObject::connect(title, &QMenu::aboutToShow, bar, [bar, state] { EnableMenuItems(bar, state()); });
        for (const Game::Menus::MenuEntry& entry : menu.Entries) {
            QAction* action = AddEntry(title, entry);
            if (entry.IsSeparator())
                continue;
            // On macOS, Qt moves items with these two roles to the application menu. NoRole keeps
            // the others in place, where the default role would let Qt move an item because of its
            // caption.
            if (entry.Name == FileQuit)
                action->setMenuRole(QAction::QuitRole);
            else if (entry.Name == HelpAboutKorvane)
                action->setMenuRole(QAction::AboutRole);
            else
                action->setMenuRole(QAction::NoRole);
            // The check mark is the model's: a choice that the model turns down leaves the mark as it was.
            if (entry.Checkable)
                QObject::connect(action, &QAction::triggered, bar, [bar] { UpdateCheckMarks(bar); });
            // The handler is copied here, while the bar is built. A name with no entry gives an
            // empty function, which the test below skips.
            const std::function<void()> handler = handlers.value(entry.Name);
            QObject::connect(action, &QAction::triggered, bar, [name = entry.Name, handler, state, bar] {
                // The rules decide at the moment the command would run, whatever the item showed.
                if (handler && Game::Menus::IsEnabled(name, state()))
                    handler();
                // Qt toggles a checkable item before triggered is emitted. With tracks off, a
                // click shows the mark on, the connection above puts it back to off, the handler
                // may switch the setting, and this call shows the result.
                UpdateCheckMarks(bar);
            });
        }
    }
    return bar;
}

QAction* Item(QMenuBar* bar, const QString& name)
{
    // The search goes down through the menus, which own their actions. A menu and its title action
    // share a name, and the type asked for picks the action.
    return bar ? bar->findChild<QAction*>(name) : nullptr;
}

void UpdateCheckMarks(QMenuBar* bar)
{
    for (const ModelCheck& check : ModelChecks) {
        if (QAction* item = Item(bar, check.item))
            item->setChecked(check.isOn());
    }
}

// A disabled action ignores its shortcut too, so the enabling set here also governs the keys until
// the next call.
void EnableMenuItems(QMenuBar* bar, const Game::Menus::MenuState& state)
{
    Shell::Guarded("WindowMain.EnableMenuItems", [&] {
        for (const Game::Menus::MenuEntry& entry : Game::Menus::Commands())
            if (QAction* item = Item(bar, entry.Name))
                item->setEnabled(Game::Menus::IsEnabled(entry.Name, state));
    });
}

} // namespace MainMenuBar
