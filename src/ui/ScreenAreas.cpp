#include "ui/ScreenAreas.h"

#include "shell/WindowSettings.h"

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

void FitFrameOnScreenOnce(QWidget& window, QSize minimum, bool& fitted)
{
    const QWindow* handle = window.windowHandle();
    if (fitted || !window.isVisible() || window.isMaximized() || !handle || handle->frameMargins().isNull())
        return;
    fitted = true; // before the move below, whose events come back here
    const QRect place = Game::WindowSettings::OnScreen(QRectF(window.geometry()), minimum, AvailableScreens(),
                                                       handle->frameMargins());
    if (place != window.geometry())
        window.setGeometry(place);
}

} // namespace Ui
