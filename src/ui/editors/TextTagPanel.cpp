/*
 * Builds the panel from a table row: the row gives the group's size, the place and flag of each
 * box, and the place of the text field. Each box writes its flag as it is pressed, through Edit;
 * the text goes through BindText and so waits until the field is left. Both end in Editors::Store
 * on the unit's TextTags.
 */
#include "ui/editors/TextTagPanel.h"

#include "editors/UnitEdits.h"
#include "ui/editors/PressCheckBox.h"
#include "ui/main/PanelBox.h"

#include <QGroupBox>
#include <QLineEdit>
#include <map>

// The unit is copied here, not moved: RowOfUnit reads it in the same argument list, whose order of
// evaluation is not fixed.
TextTagPanel::TextTagPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent)
    : TextTagPanel(host, unit, RowOfUnit(unit, &Editors::TextTagRowOf), parent)
{
}

TextTagPanel::TextTagPanel(UnitPanelHost& host, Game::UnitPtr unit, const Editors::TextTagRow& row,
                           QWidget* parent)
    : UnitPanel(host, std::move(unit), row.className, parent), row_(row)
{
    using namespace Editors;
    group_ = PanelBox::Make(this, QString::fromLatin1(TextTagsCaption), row_.size);
    group_->setObjectName(QStringLiteral("GroupTextTags"));
    // Tab follows the tab places, which do not always follow the rows.
    std::map<int, QWidget*> byTab;
    // The map sorts by tab place: boxes at 2 and 0 with the text at 1 chain as second box, text,
    // first box. Two controls given one place would leave just the later in the chain.
    for (const TagBoxPlace& place : row_.boxes)
        byTab[place.tab] = MakeBox(place);
    textAddText_ = PanelBox::Place(new QLineEdit(group_), TagLeft, row_.textTop, TextWidth, TextHeight);
    textAddText_->setObjectName(QString::fromLatin1(AdditionalTextName));
    textAddText_->setPlaceholderText(QString::fromLatin1(AdditionalTextPlaceholder));
    BindText(textAddText_, Unit()->TextTags.AdditionalText, [](const Game::UnitPtr& u, const QString& text) {
        Editors::Store(u, u->TextTags.AdditionalText, text);
    });
    byTab[row_.textTab] = textAddText_;
    std::vector<QWidget*> tabOrder;
    for (const auto& [tab, control] : byTab)
        tabOrder.push_back(control);
    ChainTabs(tabOrder);
}

// The group must exist before this runs, as the box is made its child.
PressCheckBox* TextTagPanel::MakeBox(const Editors::TagBoxPlace& place)
{
    const Editors::TagBox& box = *place.box;
    auto* check = PanelBox::Place(new PressCheckBox(QString::fromLatin1(box.caption), group_), Editors::TagLeft,
                                  place.top, place.width, Editors::TagBoxHeight);
    check->setObjectName(QString::fromLatin1(box.name));
    // As wide as the design gives, or as the caption needs in the font this machine has.
    check->resize(PanelBox::Fitting(check, place.width), Editors::TagBoxHeight);
    check->setChecked(Unit()->TextTags.*box.flag);
    // The flag is a pointer to member copied into the handler, so each box keeps its own and finds
    // the field afresh in the unit that Edit hands over.
    connect(check, &PressCheckBox::Pressed, this, [this, check, flag = box.flag](bool checked) {
        Edit(check->objectName(), "MouseDown",
             [&](const Game::UnitPtr& unit) { Editors::Store(unit, unit->TextTags.*flag, checked); });
    });
    return check;
}

PressCheckBox* TextTagPanel::Check(const QString& name) const
{
    return group_->findChild<PressCheckBox*>(name);
}
