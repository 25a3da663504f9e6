// A window showing the canvas scene (support/CanvasScene.h, 1,000 units, at zoom 1 on a 950 x 775 canvas) while
// its units move at 60x on the program's own move timer, for bench/window-cpu to time from outside:
//   bench_window_frames canvas|plain [warm-up seconds] [measured seconds]
// "canvas" is the program's map canvas; "plain" a plain Qt window drawing the same scene with plain painter calls
// (see PlainCanvas), the floor the canvas is held to. Each prints "measuring" when the warm-up is over and
// "frames N" when the measured time is, N the frames painted in it, then quits.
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

// The same scene as a plain Qt program would draw it, with plain painter calls: the map kept as one picture,
// and each unit's symbol and tag made once into a picture of its own; each frame lays the map down, then every
// unit's track and two leaders, then every unit's picture at its place now.
class PlainCanvas : public QWidget {
public:
    PlainCanvas()
    {
        namespace D = Game::Display;
        const auto units = Game::UnitArray;
        // The map, grid and names, painted once by the program with no unit on it.
        Game::UnitArray.clear();
        map_ = QImage(::CanvasSize, QImage::Format_ARGB32_Premultiplied);
        {
            Game::Display::CanvasCaches caches;
            QPainter g(&map_);
            Game::Display::PaintFrame(g, Game::Display::FrameSnapshot::Take(::CanvasSize), caches);
        }
        // Each unit alone, its symbol and tag only, at the middle of a picture of its own.
        const bool tracks = D::ShowTracks, leaders = D::ShowSpeedLeaders;
        D::ShowTracks = D::ShowSpeedLeaders = false;
        const int offsetX = D::OffsetX, offsetY = D::OffsetY;
        for (const Game::UnitPtr& unit : units) {
            D::OffsetX = offsetX;
            D::OffsetY = offsetY;
            const QPointF at = D::CalcScreenPoint(unit->Location);
            D::OffsetX = offsetX + Middle.x() - int(at.x());
            D::OffsetY = offsetY + Middle.y() - int(at.y());
            Game::UnitArray = {unit};
            QImage picture(PictureSize, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::transparent);
            QPainter g(&picture);
            Game::SymbolGenerator::Draw(g);
            g.end();
            // Cut to its ink, as a program keeps such pictures.
            QRect ink;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (picture.pixel(x, y) != 0)
                        ink |= QRect(x, y, 1, 1);
            pictures_.push_back(picture.copy(ink));
            corners_.push_back(ink.topLeft() - Middle);
            colors_.push_back(Game::SymbolGenerator::GetUnitColor(unit));
        }
        D::OffsetX = offsetX;
        D::OffsetY = offsetY;
        D::ShowTracks = tracks;
        D::ShowSpeedLeaders = leaders;
        Game::UnitArray = units;
        Shell::PaintFailures().EndPass();
    }
    void UnitsChanged() { update(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        namespace D = Game::Display;
        QPainter g(this);
        g.drawImage(0, 0, map_);
        const QColor speedColor = D::Colors::SpeedLeaderColor.ToQColor();
        const double hours = double(Game::Status::CurrentTurnInterval.TotalSeconds()) / 3600;
        QPolygonF track;
        for (std::size_t i = 0; i < Game::UnitArray.size(); ++i) {
            const auto* unit = static_cast<const Game::Unit::CMovableUnit*>(Game::UnitArray[i].get());
            const QPointF at = D::CalcScreenPoint(unit->Location);
            track.clear();
            for (const auto& waypoint : unit->PastWaypoints)
                track << D::CalcScreenPoint(waypoint->Location);
            track << at;
            g.setPen(QPen(colors_[i], 1));
            g.drawPolyline(track);
            const double a = qDegreesToRadians(unit->Course);
            const QPointF along(std::sin(a), -std::cos(a));
            g.drawLine(at, at + along * 16);
            g.setPen(QPen(speedColor, 1));
            g.drawLine(at, at + along * std::round(unit->Speed * hours * D::ZoomScale));
        }
        // The symbols and tags over every line, as the program lays them.
        for (std::size_t i = 0; i < Game::UnitArray.size(); ++i)
            g.drawImage(D::CalcScreenPoint(Game::UnitArray[i]->Location).toPoint() + corners_[i], pictures_[i]);
    }

private:
    static constexpr QSize PictureSize{200, 90};
    static constexpr QPoint Middle{60, 45};
    QImage map_;
    std::vector<QImage> pictures_;
    std::vector<QPoint> corners_; // of each picture, from its unit's place
    std::vector<QColor> colors_;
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
