#include "ui/ScreenAreas.h"

#include <QGuiApplication>
#include <QScreen>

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

} // namespace Ui
