#include "ui/editors/FieldMessage.h"

#include <QApplication>
#include <QEvent>

FieldMessage::FieldMessage()
{
    setObjectName(QStringLiteral("FieldMessage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setWordWrap(true);
    setMargin(3);
    setFrameShape(QFrame::Box);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFont(QApplication::font());
    hide();
}

void FieldMessage::ShowBeside(QWidget* field, const QString& text)
{
    if (field_ && field_ != field)
        field_->removeEventFilter(this);
    field_ = field;
    if (!field)
        return;
    QWidget* window = field->window();
    if (parentWidget() != window)
        setParent(window);
    setText(text);
    setFixedWidth(qMin(220, window->width()));
    adjustSize();
    Place();
    field->installEventFilter(this);
    raise();
    show();
}

void FieldMessage::Place()
{
    QWidget* window = parentWidget();
    const QPoint below = field_->mapTo(window, QPoint(0, field_->height() + 2));
    int top = below.y();
    if (top + height() > window->height())
        top = field_->mapTo(window, QPoint(0, 0)).y() - height() - 2;
    move(qBound(0, below.x(), qMax(0, window->width() - width())), qMax(0, top));
}

// Typing into the field again starts anew.
bool FieldMessage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == field_ && event->type() == QEvent::KeyPress)
        hide();
    return QLabel::eventFilter(watched, event);
}
