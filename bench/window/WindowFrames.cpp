// A window showing the canvas scene (support/CanvasScene.h, 1,000 units, at zoom 1 on a 950 x 775 canvas) while
// its units move at 60x on the program's own move timer, for bench/window-cpu to time from outside:
//   bench_window_frames canvas|plain [warm-up seconds] [measured seconds]
// "canvas" is the program's map canvas; "plain" a plain Qt window painting the same layer table through its own
// painter, so Qt does all the drawing, keeping its map picture as any Qt program would. Each prints "measuring"
// when the warm-up is over and "frames N" when the measured time is, N the frames painted in it, then quits.
#include "../support/CanvasScene.h"

#include "app/StartUp.h"
#include "canvas/CanvasLayers.h"
#include "canvas/FrameSnapshot.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/Pictures.h"
#include "shell/RepeatingFailures.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/MoveTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

const QSize CanvasSize(950, 775);

// The link the move asks for its timer: the program's own move timer, and the canvas's size.
class Link : public Shell::IWindowMain {
public:
    QSize CanvasSize() const override { return ::CanvasSize; }
    Shell::TimerMode MoveTimerMode() const override { return timer_.Mode(); }
    void SetMoveTimerMode(Shell::TimerMode mode) override { timer_.SetMode(mode); }
    void SetMoveTimerPeriod(int milliseconds) override { timer_.SetPeriod(milliseconds); }

private:
    MoveTimer timer_;
};

// The same layers painted by Qt alone: a painter on a widget is one the layers cannot set pixels through.
class PlainCanvas : public QWidget {
public:
    void UnitsChanged() { update(); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter g(this);
        Game::Display::PaintFrame(g, Game::Display::FrameSnapshot::Take(size(), event->rect(), devicePixelRatioF()),
                                  caches_);
        Shell::PaintFailures().EndPass();
    }

private:
    Game::Display::CanvasCaches caches_;
};

// Counts the frames a widget paints.
class FrameCounter : public QObject {
public:
    long frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++frames;
        return QObject::eventFilter(watched, event);
    }
};

void BuildScene()
{
    namespace D = Game::Display;
    Bench::CanvasScene::Build();
    D::CanvasSize = CanvasSize;
    D::ZoomScale = 1; // the scene's units, spread for zoom 2 on a larger canvas, all on this one
    D::OffsetX = CanvasSize.width() / 2;
    D::OffsetY = CanvasSize.height() / 2;
    D::GridLineIndex = D::GridIndexForZoom(D::ZoomScale);
    Game::Map::ResizePicture(CanvasSize.width(), CanvasSize.height());
    Game::Status::Phase = Game::Status::PlottingPhase;
    Game::Status::CurrentTurnTime = Game::Status::CurrentPositionTime;
    Game::Status::CurrentTurnInterval = Game::DateInterval{480, 0};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool plain = args.value(1) == QStringLiteral("plain");
    const double warmUp = args.value(2, QStringLiteral("3")).toDouble();
    const double measured = args.value(3, QStringLiteral("10")).toDouble();
    App::StartUp();
    Pictures::SetFolder(QStringLiteral(KORVANE_PICTURE_DIR));
    Link link;
    Shell::SetWindowMain(&link);
    BuildScene();

    std::unique_ptr<QWidget> window;
    if (plain) {
        auto* canvas = new PlainCanvas;
        QObject::connect(&Shell::Changes::Get(), &Shell::Changes::UnitChanged, canvas, &PlainCanvas::UnitsChanged);
        window.reset(canvas);
    } else {
        auto* canvas = new CanvasMap;
        QObject::connect(&Shell::Changes::Get(), &Shell::Changes::UnitChanged, canvas, &CanvasMap::UnitsChanged);
        window.reset(canvas);
    }
    window->setWindowTitle(plain ? QStringLiteral("Plain Qt") : QStringLiteral("Korvane canvas"));
    window->resize(CanvasSize);
    FrameCounter counter;
    window->installEventFilter(&counter);
    window->show();
    if (auto* canvas = dynamic_cast<CanvasMap*>(window.get()))
        canvas->Settle();

    Game::Movement::ChooseMoveSpeed(5); // 60x: a second of the move each 16 ms
    Game::Movement::StartMove();

    long startFrames = 0;
    QTimer::singleShot(int(warmUp * 1000), [&] {
        startFrames = counter.frames;
        std::printf("measuring\n");
        std::fflush(stdout);
        QTimer::singleShot(int(measured * 1000), [&] {
            std::printf("frames %ld\n", counter.frames - startFrames);
            std::fflush(stdout);
            app.quit();
        });
    });
    const int result = app.exec();
    Shell::SetWindowMain(nullptr);
    return result;
}
