#include "ui/main/MainMenuBar.h"

#include "model/Status.h"
#include "shell/SameText.h"
#include "view/DisplaySettings.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>

namespace MainMenuBar {
namespace {

QAction* AddItem(QMenu* menu, const QString& name, const QString& text, bool checkable = false)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setCheckable(checkable);
    return action;
}

void BuildFileMenu(QMenuBar* bar, QWidget* window)
{
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File"));
    AddItem(file, FileSaveMovementTracks, QStringLiteral("Save Movement Tracks"), true);
    file->addSeparator();
    QAction* quit = AddItem(file, FileQuit, QStringLiteral("E&xit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    QObject::connect(quit, &QAction::triggered, window, &QWidget::close);
}

void BuildShowSideMenu(QMenuBar* bar)
{
    QMenu* side = bar->addMenu(QStringLiteral("Show &Side"));
    side->setObjectName(QStringLiteral("ShowSide"));
    AddItem(side, ShowSideAll, QStringLiteral("All"), true);
    AddItem(side, ShowSideBlue, QStringLiteral("Blue"), true);
    AddItem(side, ShowSideRed, QStringLiteral("Red"), true);
}

void BuildHelpMenu(QMenuBar* bar)
{
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    AddItem(help, HelpShowErrorLog, QStringLiteral("Show Error Log"));
    AddItem(help, HelpAboutKorvane, QStringLiteral("About Korvane"))
        ->setMenuRole(QAction::AboutRole);
}

bool IsSideShown(const QString& side)
{
    return Shell::SameText(Game::Display::ShowSide, side);
}

// Each check mark that shows model state, and the state it shows.
struct ModelCheck {
    const QString& item;
    bool (*isOn)();
};

const ModelCheck ModelChecks[] = {
    {FileSaveMovementTracks, [] { return Game::Status::SaveMovementTracks; }},
    {ShowSideAll, [] { return IsSideShown(QStringLiteral("All")); }},
    {ShowSideBlue, [] { return IsSideShown(QStringLiteral("Blue")); }},
    {ShowSideRed, [] { return IsSideShown(QStringLiteral("Red")); }},
};

} // namespace

QMenuBar* Create(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    BuildFileMenu(bar, window);
    bar->addMenu(QStringLiteral("&Customize"))->setObjectName(QStringLiteral("Customize"));
    bar->addMenu(QStringLiteral("&Units"))->setObjectName(QStringLiteral("Units"));
    BuildShowSideMenu(bar);
    bar->addMenu(QStringLiteral("&Turn Replay"))->setObjectName(QStringLiteral("TurnReplay"));
    BuildHelpMenu(bar);
    return bar;
}

QAction* Item(QMenuBar* bar, const QString& name)
{
    return bar ? bar->findChild<QAction*>(name) : nullptr;
}

void UpdateCheckMarks(QMenuBar* bar)
{
    for (const ModelCheck& check : ModelChecks) {
        if (QAction* item = Item(bar, check.item))
            item->setChecked(check.isOn());
    }
}

} // namespace MainMenuBar
