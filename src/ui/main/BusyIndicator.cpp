#include "ui/main/BusyIndicator.h"

#include <QEvent>
#include <QPainter>

namespace {
constexpr int Spokes = 12;
}

BusyIndicator::BusyIndicator(QWidget* canvas) : QWidget(canvas)
{
    setObjectName(QStringLiteral("ProgressWheel1"));
    setFixedSize(33, 33);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    turn_.setInterval(80);
    connect(&turn_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % Spokes;
        update();
    });
    canvas->installEventFilter(this);
}

void BusyIndicator::SetBusy(bool busy)
{
    if (busy) {
        Centre();
        raise();
        show();
        turn_.start();
    } else {
        turn_.stop();
        hide();
    }
}

void BusyIndicator::Centre()
{
    if (const QWidget* canvas = parentWidget())
        move((canvas->width() - width()) / 2, (canvas->height() - height()) / 2);
}

bool BusyIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Centre();
    return QWidget::eventFilter(watched, event);
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.translate(width() / 2.0, height() / 2.0);
    for (int i = 0; i < Spokes; ++i) {
        // The spoke at the current step is darkest; the ones behind it fade.
        const int age = (step_ - i + Spokes) % Spokes;
        g.setPen(QPen(QColor(40, 40, 40, 255 - age * 200 / Spokes), 3, Qt::SolidLine, Qt::RoundCap));
        g.save();
        g.rotate(i * 360.0 / Spokes);
        g.drawLine(QPointF(0, -7), QPointF(0, -14));
        g.restore();
    }
}
