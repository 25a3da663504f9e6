// Korvane: start-up. The core's modules are wired, the home folder becomes the working folder, the application
// object opens (log, settings, folders), then the main window opens and the event loop runs until the last window
// closes.
#include "app/StartUp.h"
#include "shell/App.h"
#include "shell/HomeFolder.h"
#include "ui/main/WindowMain.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    App::StartUp();
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    QApplication::setApplicationVersion(QStringLiteral("2.3.0"));
    QString homeProblem;
    const QString programFolder = QApplication::applicationDirPath();
    const bool atHome = Shell::HomeFolder::Enter(
        programFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), &homeProblem);
    App::EventOpen();
    // Said only now: the log is made by the Open event, in whatever folder the program works.
    if (!atHome)
        App::SaveErrorLog(homeProblem);
    // An installed copy's home starts with the maps and the sample game it ships, where the help sends the user.
    else
        for (const QString& problem : Shell::HomeFolder::Seed(programFolder, QDir::currentPath()))
            App::SaveErrorLog(problem);
    QApplication::setQuitOnLastWindowClosed(true);
    WindowMain::Get();
    // Once the window shows: a message box before it would stand alone on the screen.
    QTimer::singleShot(0, &App::ShowStartNotices);
    return QApplication::exec();
}
