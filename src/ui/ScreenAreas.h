// The areas of the screens that windows may cover, for placing a window whose bounds were stored.
#pragma once

#include <QList>
#include <QRect>

namespace Ui {

// The available areas of the screens, the primary screen first.
QList<QRect> AvailableScreens();

} // namespace Ui
