#include "ui/main/PanelBox.h"

#include <QGroupBox>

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

} // namespace PanelBox
