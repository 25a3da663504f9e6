/*
 * Keeps child controls in place as a window is resized. Place records each control with its design
 * rectangle and anchors and applies it at once, and the event filter on the window applies every
 * record again on a resize. Geometry is worked out afresh from the design, so repeated resizes add
 * up no drift.
 */
#include "ui/dialogs/AnchoredControls.h"

#include <QEvent>
#include <algorithm>
#include <utility>

AnchoredControls::AnchoredControls(QWidget* window, QSize designSize)
    : QObject(window), window_(window), designSize_(designSize)
{
    window_->installEventFilter(this);
}

void AnchoredControls::Place(QWidget* control, const QRect& design, Qt::Edges anchors)
{
    items_.push_back({control, design, anchors});
    Apply(items_.back());
}

void AnchoredControls::Apply(const Item& item) const
{
    if (!item.control)
        return;
    // Only the window's own controls follow its size; those inside a group keep their place in it.
    const bool follows = item.control->parentWidget() == window_;
    const int dw = follows ? window_->width() - designSize_.width() : 0;
    const int dh = follows ? window_->height() - designSize_.height() : 0;
    // One direction at a time. With a window designed 400 wide and now 450, delta is 50: a control
    // at 300, 80 long, moves to 350 when anchored high only, or stays at 300 and grows to 130 when
    // anchored both ways.
    const auto along = [](int start, int length, int delta, bool low, bool high) {
        if (low && high)
            return std::pair(start, std::max(0, length + delta));
        return std::pair(high ? start + delta : start, length);
    };
    const auto [x, width] = along(item.design.x(), item.design.width(), dw, item.anchors.testFlag(Qt::LeftEdge),
                                  item.anchors.testFlag(Qt::RightEdge));
    const auto [y, height] = along(item.design.y(), item.design.height(), dh, item.anchors.testFlag(Qt::TopEdge),
                                   item.anchors.testFlag(Qt::BottomEdge));
    item.control->setGeometry(x, y, width, height);
}

bool AnchoredControls::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Resize)
        for (const Item& item : items_)
            Apply(item);
    return QObject::eventFilter(watched, event);
}
