#include "ui/main/InfoPanel.h"

#include "shell/Failure.h"
#include "shell/ShownText.h"

#include <QPainter>

InfoPanel::InfoPanel(const QString& objectName, QSize size, Source source, const char* where, QWidget* parent)
    : QWidget(parent), source_(std::move(source)), where_(where)
{
    setObjectName(objectName);
    setFixedSize(size);
    setFocusPolicy(Qt::NoFocus);
}

void InfoPanel::paintEvent(QPaintEvent*)
{
    Shell::Guarded(where_, [this] {
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        g.fillRect(rect(), palette().window());
        g.setPen(QPen(Qt::black, 1));
        g.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        const Game::Display::PanelText text = source_();
        if (text.Heading.isEmpty())
            return;
        // Twelve pixels rather than points: the panels' fixed sizes hold the heading and every line at that size
        // whatever the screen's density.
        QFont font = g.font();
        font.setPixelSize(12);
        font.setBold(true);
        g.setFont(font);
        const int h = g.fontMetrics().height();
        g.drawText(5, h, text.Heading);
        font.setBold(false);
        g.setFont(font);
        int y = h;
        // A name read from a file may be of any length; the panel has room for a few words of it.
        for (const QString& line : text.Lines)
            g.drawText(5, y += h, Shell::ShownText(line));
    });
}
