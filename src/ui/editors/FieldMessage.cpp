#include "ui/editors/FieldMessage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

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

void FieldMessage::ShowBeside(QWidget* field, const QString& text, const QRect& area, Manner manner)
{
    if (field_ && field_ != field)
        field_->removeEventFilter(this);
    field_ = field;
    area_ = area;
    manner_ = manner;
    if (!field)
        return;
    QWidget* window = field->window();
    if (parentWidget() != window)
        setParent(window);
    for (FieldMessage* other : window->findChildren<FieldMessage*>(Qt::FindDirectChildrenOnly))
        if (other != this)
            other->Dismiss();
    setText(text);
    setFixedWidth(qMin(220, window->width()));
    adjustSize();
    field->installEventFilter(this);
    // Keys typed into what the field holds (a list's cell editor) reach the filter through the application.
    qApp->installEventFilter(this);
    // A field refused as its page turns away (its focus leaves as it hides) gets its note on the page's return,
    // unless the note goes when the field is left.
    if (!field->isVisible()) {
        if (manner_.goesWhenLeft) {
            Dismiss();
        } else {
            waiting_ = true;
            hide();
        }
        return;
    }
    waiting_ = false;
    Place();
    raise();
    show();
}

void FieldMessage::Tell(QPointer<FieldMessage>& note, QWidget* field, const QString& text, const QRect& area,
                        Manner manner)
{
    if (!note)
        note = new FieldMessage;
    note->ShowBeside(field, text, area, manner);
}

QRect FieldMessage::CellArea(const QAbstractItemView& list, const QModelIndex& cell)
{
    return list.visualRect(cell).translated(list.viewport()->pos());
}

void FieldMessage::Place()
{
    QWidget* window = parentWidget();
    const QRect area = area_.isEmpty() ? field_->rect() : area_;
    if (manner_.toTheRight) {
        const QPoint right = field_->mapTo(window, QPoint(area.right() + 4, area.top()));
        if (right.x() + width() <= window->width()) {
            move(right.x(), qBound(0, right.y(), qMax(0, window->height() - height())));
            return;
        }
    }
    const QPoint below = field_->mapTo(window, QPoint(area.left(), area.bottom() + 3));
    int top = below.y();
    if (top + height() > window->height())
        top = field_->mapTo(window, area.topLeft()).y() - height() - 2;
    move(qBound(0, below.x(), qMax(0, window->width() - width())), qMax(0, top));
}

void FieldMessage::Dismiss()
{
    waiting_ = false;
    qApp->removeEventFilter(this);
    hide();
}

bool FieldMessage::IsOfField(const QObject* watched) const
{
    return field_ && watched->isWidgetType() &&
           (watched == field_ || field_->isAncestorOf(static_cast<const QWidget*>(watched)));
}

bool FieldMessage::IsMovingOn(const QObject* watched, const QEvent* event) const
{
    if (!manner_.goesWhenLeft || !field_ || !watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        return !IsOfField(watched) && static_cast<const QWidget*>(watched)->window() == field_->window();
    // Judged by where it lands: a press the field passes on to its parents is still a press on the field.
    case QEvent::MouseButtonPress: {
        const QPoint at = static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
        return !QRect(field_->mapToGlobal(QPoint()), field_->size()).contains(at);
    }
    default: return false;
    }
}

// Typing into the field again, or into a cell of it, starts anew; the note hides and shows with its field, or goes
// when the user moves on from it.
bool FieldMessage::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress && IsOfField(watched)) || IsMovingOn(watched, event)) {
        Dismiss();
    } else if (watched == field_) {
        switch (event->type()) {
        case QEvent::Hide:
            if (manner_.goesWhenLeft) {
                Dismiss();
            } else if (isVisible()) {
                waiting_ = true;
                hide();
            }
            break;
        case QEvent::Show:
            if (waiting_ && field_->isVisible()) {
                waiting_ = false;
                Place();
                raise();
                show();
            }
            break;
        default: break;
        }
    }
    return QLabel::eventFilter(watched, event);
}
