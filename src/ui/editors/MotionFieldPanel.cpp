/*
 * Builds one label and one text field from a table row, and writes what is typed back to the unit.
 * The constructor makes the controls, reads the text to show and gives BindText a function that
 * calls Store. Store either writes the value it read or restores the field and shows the refusal.
 */
#include "ui/editors/MotionFieldPanel.h"

#include "model/UnitKinds.h"
#include "shell/Failure.h"
#include "ui/main/PanelBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Joins the three parts with dots, as in Class.Field.Open, to name the place for Shell::Guarded
// and the log.
QByteArray Where(const Editors::MotionFieldRow& row, const char* event)
{
    return QByteArray(row.className) + '.' + row.fieldName + '.' + event;
}

} // namespace

// The row is looked up twice because the base class is constructed before row_ is set.
MotionFieldPanel::MotionFieldPanel(UnitPanelHost& host, Game::UnitPtr unit, Editors::MotionField field,
                                   QWidget* parent)
    : UnitPanel(host, std::move(unit), Editors::MotionFieldRowOf(field).className, parent),
      row_(Editors::MotionFieldRowOf(field))
{
    const Editors::MotionValue& value = Editors::MotionValueOf(row_, Unit()->GetKind());
    group_ = PanelBox::Make(this, QString::fromLatin1(row_.caption), value.place.size());
    group_->setObjectName(QString::fromLatin1(row_.groupName));
    group_->setGeometry(QRect(QPoint(0, 0), row_.size));
    // Made before the field, so where the label's box overlaps the field the field lies on top.
    label_ = PanelBox::Place(new QLabel(QString::fromLatin1(row_.labelCaption), group_), row_.labelName,
                             row_.labelPlace);
    if (row_.labelCentred)
        label_->setAlignment(Qt::AlignCenter);
    field_ = PanelBox::Place(new QLineEdit(group_), row_.fieldName, row_.fieldPlace);
    field_->setToolTip(QString::fromLatin1(row_.tooltip));
    // The temporary byte array lives until the whole statement ends, so the pointer from constData
    // stays valid while Guarded runs.
    const QString shown = Shell::Guarded(Where(row_, "Open").constData(),
                                         [this] { return Editors::MotionText(row_, *Unit()); });
    BindText(field_, shown, [this](const Game::UnitPtr& u, const QString& text) { Store(u, text); });
    // Checked once, as the panel is made. A unit that is not movable gives a null pointer and is
    // not locked here.
    if (row_.waypointLock)
        if (const Game::Unit::CMovableUnit* movable = Game::Unit::AsMovable(Unit().get()))
            field_->setEnabled(movable->FutureWaypoints.empty());
    ApplyAccessRule();
}

void MotionFieldPanel::Store(const Game::UnitPtr& unit, const QString& text)
{
    const Editors::Typed typed = Editors::ReadMotion(row_, *unit, text);
    if (typed.value) {
        Editors::StoreMotion(row_, unit, *typed.value);
        return;
    }
    // Nothing was stored on this path, so the unit still gives the earlier value.
    field_->setText(Editors::MotionText(row_, *unit));
    Refuse(field_, typed.refusal);
    if (row_.logsRefusal)
        Shell::LogException(QString::fromLatin1(Where(row_, "LostFocus")));
}
