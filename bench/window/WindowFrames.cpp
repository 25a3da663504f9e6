// A window showing the canvas scene (support/CanvasScene.h, 1,000 units, at zoom 1 on a 950 x 775 canvas) while
// its units move at 60x on the program's own move timer, for bench/window-cpu to time from outside:
//   bench_window_frames canvas|plain [warm-up seconds] [measured seconds]
// "canvas" is the program's map canvas; "plain" a plain Qt window drawing the same scene with plain painter calls
// (see PlainCanvas), the floor the canvas is held to. Each prints "measuring" when the warm-up is over and
// "frames N" when the measured time is, N the frames painted in it, then quits.
#include "../support/CanvasScene.h"
#include "../support/PlainUnits.h"

#include "app/StartUp.h"
#include "canvas/CanvasLayers.h"
#include "canvas/FrameSnapshot.h"
#include "movement/MoveStart.h"
#include "movement/MoveTimer.h"
#include "shell/App.h"
#include "shell/Changes.h"
#include "shell/Pictures.h"
#include "shell/RepeatingFailures.h"
#include "symbology/SymbolGenerator.h"
#include "symbology/UnitColor.h"
#include "view/Colors.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/MoveTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>
#include <cmath>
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

// The same scene as a plain Qt program would draw it, with plain painter calls (support/PlainUnits.h): the map
// kept as one picture, and the units over it.
class PlainCanvas : public QWidget {
public:
    PlainCanvas()
    {
        // The map, grid and names, painted once by the program with no unit on it.
        const auto units = Game::UnitArray;
        Game::UnitArray.clear();
        map_ = QImage(::CanvasSize, QImage::Format_ARGB32_Premultiplied);
        {
            Game::Display::CanvasCaches caches;
            QPainter g(&map_);
            Game::Display::PaintFrame(g, Game::Display::FrameSnapshot::Take(::CanvasSize), caches);
        }
        Game::UnitArray = units;
        units_ = std::make_unique<Bench::PlainUnits>();
    }
    void UnitsChanged() { update(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        g.drawImage(0, 0, map_);
        units_->Paint(g);
    }

private:
    QImage map_;
    std::unique_ptr<Bench::PlainUnits> units_;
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
    Game::Status::CurrentTurnInterval = Game::DateInterval{60, 0}; // a move of an hour: a minute at 60x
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
        // To look at what a window shows: KORVANE_BENCH_PICTURE names the PNG file of its frame now.
        if (const QString picture = qEnvironmentVariable("KORVANE_BENCH_PICTURE"); !picture.isEmpty())
            window->grab().save(picture);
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
