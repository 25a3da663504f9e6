#include "ui/ScreenAreas.h"

#include "shell/WindowSettings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Ui {

QList<QRect> AvailableScreens()
{
    QList<QRect> areas;
    if (const QScreen* primary = QGuiApplication::primaryScreen())
        areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas << screen->availableGeometry();
    return areas;
}

namespace {
bool IsNormal(Qt::WindowStates state)
{
    return !(state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}
} // namespace

FramePlacement::FramePlacement(QWidget& window, const QRectF& stored, QSize minimum)
    : QObject(&window), window_(window), minimum_(minimum)
{
    planned_ = Game::WindowSettings::OnScreen(stored, minimum_, AvailableScreens());
    window_.setGeometry(planned_);
    window_.winId();
    // A platform that draws the frame itself knows it now; a window manager makes one only once the window is up.
    if (!window_.windowHandle()->frameMargins().isNull())
        Place();
    else
        window_.windowHandle()->installEventFilter(this);
}

void FramePlacement::Show(bool maximised)
{
    maximise_ = maximised;
    if (placed_ && maximise_)
        window_.showMaximized();
    else
        window_.show();
}

QRect FramePlacement::NormalFrame() const
{
    if (!placed_)
        return planned_;
    // Maximised, a frame may lose its borders: the one of the normal state is the one it was placed with.
    return IsNormal(window_.windowState()) ? window_.frameGeometry() : window_.normalGeometry().marginsAdded(margins_);
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange: PlaceWhenFramed(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

// Shown and exposed, a window has the frame its window manager gave it. The state is the platform window's: the
// widget learns a change only after this filter has seen it.
void FramePlacement::PlaceWhenFramed()
{
    QWindow* handle = window_.windowHandle();
    if (placed_ || !handle || !handle->isExposed() || !IsNormal(handle->windowStates()))
        return;
    handle->removeEventFilter(this);
    // From the plan, not from where the window manager put it meanwhile: some shrink a window to fit their
    // screen, though not its frame.
    Place();
}

void FramePlacement::Place()
{
    placed_ = true; // before the move below, whose events come back here
    margins_ = window_.windowHandle()->frameMargins();
    const QRect place = Game::WindowSettings::OnScreen(QRectF(planned_).marginsRemoved(QMarginsF(margins_)),
                                                       minimum_, AvailableScreens(), margins_);
    if (place != window_.geometry())
        window_.setGeometry(place);
    if (maximise_ && window_.isVisible())
        window_.showMaximized();
}

} // namespace Ui
