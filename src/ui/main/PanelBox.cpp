#include "ui/main/PanelBox.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <algorithm>

namespace PanelBox {

QGroupBox* Make(QWidget* panel, const QString& caption, QSize size)
{
    panel->setFixedSize(size);
    return Group(panel, caption, QRect(QPoint(0, 0), size));
}

QGroupBox* Group(QWidget* panel, const QString& caption, const QRect& place)
{
    auto* box = new QGroupBox(caption, panel);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setGeometry(place);
    return box;
}

int Fitting(QAbstractButton* button, int design, const QStringList& captions)
{
    const QString shown = button->text();
    int width = design;
    for (const QString& caption : captions) {
        button->setText(caption);
        width = std::max(width, button->sizeHint().width());
    }
    button->setText(shown);
    return width;
}

int Fitting(QWidget* control, int design)
{
    return std::max(design, control->sizeHint().width());
}

void Widen(QWidget* panel, QGroupBox* box, int width)
{
    width = std::max(width, panel->width());
    panel->setFixedWidth(width);
    box->resize(width, box->height());
}

void Stretch(QWidget* panel, int width)
{
    const int added = width - panel->width();
    if (added <= 0)
        return;
    panel->setFixedWidth(width);
    for (QWidget* box : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int middle = box->width() / 2;
        box->resize(box->width() + added, box->height());
        for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect place = control->geometry();
            if (place.left() >= middle)
                control->move(place.left() + added, place.top());
            else if (place.right() >= middle)
                control->resize(place.width() + added, place.height());
        }
    }
}

} // namespace PanelBox
