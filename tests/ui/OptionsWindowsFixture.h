// The real main window offscreen with a referee scenario loaded as a load leaves it (the Customize menu works only
// then), its windows opened through the real menu items, and the canvas read from a grab or from the count of its
// map pictures' renders.
#pragma once

#include "WindowMainFixture.h"
#include "model/Status.h"
#include "shell/Changes.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/MainMenuBar.h"
#include "ui/main/WindowMain.h"

#include <QAction>
#include <QApplication>
#include <QImage>

namespace Testing {

class OptionsWindowTest : public WindowMainTest {
protected:
    OptionsWindowTest() : WindowMainTest(QDateTime(QDate(2024, 5, 6), QTime(12, 0, 0))) {}
    void SetUp() override
    {
        WindowMainTest::SetUp();
        window = &WindowMain::Get();
        canvas = window->Canvas();
        Game::Status::IsScenarioLoaded = true;
        Game::Status::IsScenarioSaved = true;
        Game::Status::ScenarioName = QStringLiteral("Narrow Seas");
        emit Shell::Changes::Get().ScenarioLoaded();
        Settle();
    }
    void TearDown() override
    {
        Game::Status::IsScenarioSaved = true;
        WindowMainTest::TearDown();
    }

    // Lets every pending paint and deferred delete run.
    static void Settle()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    QImage Shown() const { return canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
    // How often the canvas drew its map picture, once the paints asked for have run.
    int MapRenders() const
    {
        QApplication::processEvents();
        return canvas->Caches().MapRenders();
    }

    WindowMain* window = nullptr;
    CanvasMap* canvas = nullptr;
};

} // namespace Testing
