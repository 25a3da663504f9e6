#include "ui/main/PanelBox.h"

#include <QGroupBox>

namespace PanelBox {

QGroupBox* Make(QWidget* panel, const QString& caption, QSize size)
{
    panel->setFixedSize(size);
    auto* box = new QGroupBox(caption, panel);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setGeometry(QRect(QPoint(0, 0), size));
    return box;
}

} // namespace PanelBox
