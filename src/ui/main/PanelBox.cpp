/*
 * Builds the bold-captioned boxes of the control panels and fits them to their texts. The Fitting
 * functions measure what a control needs, Widen gives a panel that width, and Stretch later brings
 * panels to a common one. None of these makes a panel narrower than it is.
 */
#include "ui/main/PanelBox.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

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
        // The size hint depends on the text the button holds, so each caption is put on in turn
        // and the shown one restored afterwards.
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

int Fitting(QLineEdit* field, int design)
{
    // A field leaves its text what its style's frame, its margins and its own two pixels a side leave of it.
    constexpr int OwnMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = QRect(0, 0, design, field->height());
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QMargins margins = field->textMargins();
    const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() -
                     margins.left() - margins.right() - 2 * OwnMargin;
    // Whole pixels rounded up: a text a fraction of a pixel wider than its room is cut short.
    const int text = int(std::ceil(QFontMetricsF(field->font()).horizontalAdvance(field->placeholderText())));
    // With a design of 100 that leaves 88 for text, a placeholder 95 wide gives 107.
    return std::max(design, design + text - room);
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
        // Taken before the box grows, as the controls still stand by the old width. In a box of
        // 150 widened by 20 the middle is 75: a control starting at 80 moves to 100, one from 10
        // to 139 grows by 20, and one ending at 60 stays.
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
