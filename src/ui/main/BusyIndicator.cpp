/*
 * Draws a turning wheel over a canvas, with an optional caption below it. SetBusy starts and stops
 * the timer that advances the step, and paintEvent derives each spoke's shade from that step. The
 * caption is a sibling on the canvas, not a child of the small fixed-size wheel, so it must be
 * shown, hidden and moved separately.
 */
#include "ui/main/BusyIndicator.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace {
constexpr int Spokes = 12;
constexpr int CaptionWidth = 420;
} // namespace

BusyIndicator::BusyIndicator(QWidget* canvas) : QWidget(canvas), caption_(new QLabel(canvas))
{
    caption_->setObjectName(QStringLiteral("ProgressCaption"));
    caption_->setWordWrap(true);
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setTextFormat(Qt::PlainText);
    caption_->setMargin(6);
    caption_->setAutoFillBackground(true);
    caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    caption_->hide();
    setObjectName(QStringLiteral("ProgressWheel1"));
    setFixedSize(33, 33);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    turn_.setInterval(80);
    connect(&turn_, &QTimer::timeout, this, [this] {
        step_ = (step_ + 1) % Spokes;
        update();
    });
    // The canvas does the resizing, so its events are watched here to keep wheel and caption
    // centred.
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
        SetCaption(QString());
    }
}

void BusyIndicator::SetCaption(const QString& text)
{
    caption_->setText(text);
    // isHidden() asks only whether the wheel itself was hidden, so a canvas not yet on screen does
    // not suppress the caption.
    caption_->setVisible(!text.isEmpty() && !isHidden());
    Centre();
    caption_->raise();
}

void BusyIndicator::Centre()
{
    const QWidget* canvas = parentWidget();
    if (!canvas)
        return;
    move((canvas->width() - width()) / 2, (canvas->height() - height()) / 2);
    if (caption_->text().isEmpty())
        return;
    // A canvas 1000 wide gives 420, one 300 wide gives 280, and one 90 wide still gives 100.
    const int wide = std::min(CaptionWidth, std::max(canvas->width() - 20, 100));
    const int high = caption_->heightForWidth(wide);
    caption_->setFixedSize(wide, high > 0 ? high : caption_->sizeHint().height());
    caption_->move((canvas->width() - wide) / 2, y() + height() + 8);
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
        // At step 3, spoke 3 has age 0 and alpha 255, spoke 2 has age 1 and alpha 239, and spoke
        // 4, next to be reached, has age 11 and alpha 72.
        g.setPen(QPen(QColor(40, 40, 40, 255 - age * 200 / Spokes), 3, Qt::SolidLine, Qt::RoundCap));
        g.save();
        g.rotate(i * 360.0 / Spokes);
        g.drawLine(QPointF(0, -7), QPointF(0, -14));
        g.restore();
    }
}
