/*
 * Builds a group of labels, pop-ups and text fields from the table row that fits the unit's kind,
 * and ties each field to the unit. The public constructor looks the row up and delegates; the
 * private one makes the labels, then the fields in the row's order, which is also the tab order,
 * then evens out their widths and applies the access rule last. Text fields write through the
 * store function given to BindText, pop-ups through Edit when the user picks a row.
 */
#include "ui/editors/IdentificationPanel.h"

#include "editors/UnitEdits.h"
#include "model/UnitKinds.h"
#include "ui/editors/UnitPanelHost.h"
#include "shell/Failure.h"
#include "ui/main/PanelBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <algorithm>

namespace {

QString LabelName(int index)
{
    return QStringLiteral("Labels(%1)").arg(index);
}

template <class Control> Control* PlaceAt(Control* control, const QRect& place)
{
    return PanelBox::Place(control, place.left(), place.top(), place.width(), place.height());
}

} // namespace

// The unit is copied into the delegated call, not moved: RowOfUnit reads it in the same argument
// list, where the order of evaluation is not fixed.
IdentificationPanel::IdentificationPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent)
    : IdentificationPanel(host, unit, RowOfUnit(unit, &Editors::IdentificationRowOf), parent)
{
}

// Keeps a reference to the row, so the row must outlive the panel. The unit parameter is moved
// into the base class, which is why the body asks Unit() instead.
IdentificationPanel::IdentificationPanel(UnitPanelHost& host, Game::UnitPtr unit,
                                         const Editors::IdentificationRow& row, QWidget* parent)
    : UnitPanel(host, std::move(unit), row.className, parent), row_(row)
{
    group_ = PanelBox::Make(this, QString::fromLatin1(Editors::IdentificationCaption), row_.size);
    group_->setObjectName(QStringLiteral("GroupIdentification"));
    for (const Editors::IdLabel& label : row_.labels) {
        const QString caption = label.index == Editors::NameLabelIndex ? Editors::NameCaption(Unit()->GetKind())
                                                                       : QString::fromLatin1(label.caption);
        QLabel* made = PlaceAt(new QLabel(caption, group_), label.place);
        // Labels() finds the label again by this object name; no pointer to it is kept.
        made->setObjectName(LabelName(label.index));
    }
    std::vector<QWidget*> tabOrder;
    for (const Editors::IdFieldPlace& place : row_.fields)
        tabOrder.push_back(MakeField(place));
    ChainTabs(tabOrder);
    FitFields(tabOrder);
    ApplyAccessRule();
}

// Every placeholder shows whole: the fields grow alike, so they still stand as one column, and the panel with them.
void IdentificationPanel::FitFields(const std::vector<QWidget*>& fields)
{
    // design is the widest field as laid out, width the widest once each text field has room for
    // its contents. With no fields both stay 0 and nothing is resized.
    int design = 0, width = 0;
    for (QWidget* field : fields) {
        design = std::max(design, field->width());
        width = std::max(width, field->width());
        if (auto* text = qobject_cast<QLineEdit*>(field))
            width = std::max(width, PanelBox::Fitting(text, text->width()));
    }
    if (width <= design)
        return;
    for (QWidget* field : fields)
        field->resize(width, field->height());
    // The panel grows by as much as the fields did: with fields 100 wide and one text needing 130,
    // every field becomes 130 wide and the panel's width is the row's plus 30.
    PanelBox::Widen(this, group_, row_.size.width() + width - design);
}

QLabel* IdentificationPanel::Labels(int index) const
{
    return group_->findChild<QLabel*>(LabelName(index));
}

// Also sets the member pointer of the field it makes. A field the row does not list is never made,
// so its pointer stays nullptr.
QWidget* IdentificationPanel::MakeField(const Editors::IdFieldPlace& place)
{
    const Game::UnitPtr& unit = Unit();
    using Editors::IdField;
    switch (place.field) {
    case IdField::Side:
        popupSide_ = MakePopup(place, Editors::SideRows(), unit->Side);
        connect(popupSide_, &QComboBox::textActivated, this, &IdentificationPanel::PopupSide_Change);
        return popupSide_;
    case IdField::UnitType:
        popupUnitType_ = MakePopup(place, Game::Unit::TypeList(unit->GetKind()), unit->UnitType);
        connect(popupUnitType_, &QComboBox::textActivated, this, &IdentificationPanel::PopupUnitType_Change);
        return popupUnitType_;
    case IdField::Name:
        textName_ = MakeText(place, unit->Name,
                             [](const Game::UnitPtr& u, const QString& text) { Editors::Store(u, u->Name, text); });
        return textName_;
    case IdField::Class:
        textClass_ = MakeText(place, unit->UnitClass, [](const Game::UnitPtr& u, const QString& text) {
            Editors::Store(u, u->UnitClass, text);
        });
        return textClass_;
    case IdField::Number:
        textNumber_ = MakeText(place, Editors::NumberText(unit->Number), [](const Game::UnitPtr& u, const QString& text) {
            // Text that gives no number stores nothing, so the unit keeps the number it had.
            if (const auto number = Editors::NumberOfText(text))
                Editors::Store(u, u->Number, *number);
        });
        textNumber_->setMaxLength(3);
        // The field is the validator's parent and deletes it along with itself.
        textNumber_->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QString::fromLatin1(Editors::NumberPattern)), textNumber_));
        return textNumber_;
    }
    throw Shell::CheckFailed("unknown identification field");
}

// Filled with the rows selecting none (a combo box selects its first row when filled), then the value's row, if
// any: opening an editor writes nothing. A pop-up acts only on the user's choice.
QComboBox* IdentificationPanel::MakePopup(const Editors::IdFieldPlace& place, const QStringList& rows,
                                          const QString& value)
{
    auto* popup = PlaceAt(new QComboBox(group_), place.place);
    popup->setObjectName(QString::fromLatin1(place.name));
    {
        // Filling an empty combo box moves its selection to row 0 and signals that; the blocker
        // keeps it and the next selection quiet, and ends with the braces.
        const QSignalBlocker quiet(popup);
        popup->addItems(rows);
        popup->setCurrentIndex(Editors::RowOf(rows, value));
    }
    // The lock is judged here once, when the pop-up is made.
    popup->setEnabled(!Editors::IsCreationLocked(*Unit()));
    return popup;
}

QLineEdit* IdentificationPanel::MakeText(const Editors::IdFieldPlace& place, const QString& shown, TextStore store)
{
    auto* field = PlaceAt(new QLineEdit(group_), place.place);
    field->setObjectName(QString::fromLatin1(place.name));
    if (place.placeholder)
        field->setPlaceholderText(QString::fromLatin1(place.placeholder));
    BindText(field, shown, std::move(store));
    return field;
}

void IdentificationPanel::PopupSide_Change(const QString& side)
{
    // The text is captured by reference, so the edit has to run before this slot returns.
    Edit(popupSide_->objectName(), "Change", [this, &side](const Game::UnitPtr& unit) {
        // The order matters: the side is stored first, and the host is asked to reset only if
        // StoreSide returns true and the kind calls for it.
        if (Editors::StoreSide(unit, side) && Editors::SideChangeResetsRecords(unit->GetKind()))
            Host().ResetSide();
    });
}

void IdentificationPanel::PopupUnitType_Change(const QString& type)
{
    Edit(popupUnitType_->objectName(), "Change",
         [&type](const Game::UnitPtr& unit) { Editors::StoreType(unit, type); });
}
