#include "ui/main/MainMenuBar.h"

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
    AddItem(file, QStringLiteral("FileSaveMovementTracks"), QStringLiteral("Save Movement Tracks"), true);
    file->addSeparator();
    QAction* quit = AddItem(file, QStringLiteral("FileQuit"), QStringLiteral("E&xit"));
    quit->setShortcut(QKeySequence::Quit);
    quit->setMenuRole(QAction::QuitRole);
    QObject::connect(quit, &QAction::triggered, window, &QWidget::close);
}

void BuildShowSideMenu(QMenuBar* bar)
{
    QMenu* side = bar->addMenu(QStringLiteral("Show &Side"));
    side->setObjectName(QStringLiteral("ShowSide"));
    AddItem(side, QStringLiteral("ShowSideAll"), QStringLiteral("All"), true);
    AddItem(side, QStringLiteral("ShowSideBlue"), QStringLiteral("Blue"), true);
    AddItem(side, QStringLiteral("ShowSideRed"), QStringLiteral("Red"), true);
}

void BuildHelpMenu(QMenuBar* bar)
{
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    AddItem(help, QStringLiteral("HelpShowErrorLog"), QStringLiteral("Show Error Log"));
    AddItem(help, QStringLiteral("HelpAboutKorvane"), QStringLiteral("About Korvane"))
        ->setMenuRole(QAction::AboutRole);
}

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

} // namespace MainMenuBar
