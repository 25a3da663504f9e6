/*
 * Builds two mirrored halves, Blue and Red, whose check boxes and pop-ups work on the record held
 * for that side. A press or choice goes through EditHalf, which runs the edit, refreshes the held
 * record and sets the controls from it. Changes announced through Shell::Changes go through
 * Reload, which reads both records anew. isOpen_ tells whether the panel was filled and may write
 * or reload, and editing_ keeps Reload out while an edit runs.
 */
#include "ui/editors/PerceptionPanel.h"

#include "editors/PanelAccess.h"
#include "editors/UnitEdits.h"
#include "model/Status.h"
#include "model/UnitKinds.h"
#include "shell/Changes.h"
#include "ui/editors/PressCheckBox.h"
#include "ui/main/PanelBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

namespace {

using Game::Perception::CPerception;

QString LabelName(int index)
{
    return QStringLiteral("Labels(%1)").arg(index);
}

// The row of the pop-up showing the text, without regard to case; -1 for none.
int RowOfText(const QComboBox* popup, const QString& text)
{
    return popup->findText(text, Qt::MatchFixedString);
}

} // namespace

// As the row is looked up in the same argument list, the unit is passed on by copy.
PerceptionPanel::PerceptionPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent)
    : PerceptionPanel(host, unit, RowOfUnit(unit, &Editors::PerceptionRowOf), parent)
{
}

PerceptionPanel::PerceptionPanel(UnitPanelHost& host, Game::UnitPtr unit, const Editors::PerceptionRow& row,
                                 QWidget* parent)
    : UnitPanel(host, std::move(unit), row.className, parent), row_(row)
{
    setFixedSize(Editors::PanelWidth, row_.height);
    MakeHalf(Blue);
    MakeHalf(Red);
    std::vector<QWidget*> tabOrder;
    // Tab runs down the Blue half and then the Red one: the visible box, the details, the side
    // pop-up, the unit pop-up.
    for (const Half& half : halves_) {
        tabOrder.push_back(half.visible);
        tabOrder.insert(tabOrder.end(), half.details.begin(), half.details.end());
        tabOrder.push_back(half.popupSide);
        tabOrder.push_back(half.popupUnit);
    }
    ChainTabs(tabOrder);
    ApplyAccessRule();
    // With any other access the pop-ups stay empty, isOpen_ stays false and no change signal is
    // connected.
    if (Editors::AccessOf(Game::Status::PlayerSide, Unit()->Side) == Editors::Access::Editable)
        Fill();
}

void PerceptionPanel::MakeHalf(Side side)
{
    // The enum value is the index into the array: Blue 0, Red 1.
    Half& half = halves_[side];
    // Set before the controls are made, because their object names, and some captions, are built
    // from it.
    half.side = side == Blue ? QStringLiteral("Blue") : QStringLiteral("Red");
    half.group = PanelBox::Group(this, QStringLiteral("Seen By %1").arg(half.side),
                                 QRect(side == Blue ? 0 : Editors::RedGroupLeft, 0, Editors::GroupWidth, row_.height));
    half.group->setObjectName(QStringLiteral("Group") + half.side);
    MakeBoxes(half);
    MakeRows(half, side);
}

// A box is as wide as the design gives, or as its caption needs in the font this machine has.
PressCheckBox* PerceptionPanel::MakeBox(Half& half, const QString& name, const QString& caption, int top)
{
    using namespace Editors;
    auto* box = PanelBox::Place(new PressCheckBox(caption, half.group), BoxLeft, top, BoxWidth, BoxHeight);
    box->setObjectName(name);
    box->resize(PanelBox::Fitting(box, BoxWidth), BoxHeight);
    return box;
}

void PerceptionPanel::MakeBoxes(Half& half)
{
    using namespace Editors;
    half.visible = MakeBox(half, QStringLiteral("Check%1Visible").arg(half.side),
                           QStringLiteral("Visible to %1").arg(half.side), VisibleTop);
    // The handler keeps a reference to the half. That holds because halves_ is a fixed array
    // inside the panel, so its elements never move while the panel lives.
    connect(half.visible, &PressCheckBox::Pressed, this, [this, &half](bool on) {
        EditHalf(half, half.visible, "MouseDown", [&](const Game::UnitPtr& unit) {
            StoreVisible(unit, half.side, half.held, on, half.popupUnit->currentText());
        });
    });
    // Detail i goes into half.details at position i; ShowHalf relies on this match with
    // row_.details. Each box stands DetailPitch below the one before.
    for (std::size_t i = 0; i < row_.details.size(); ++i) {
        const PerceptionDetail& detail = *row_.details[i];
        PressCheckBox* box = MakeBox(half, QStringLiteral("Check") + half.side + QString::fromLatin1(detail.role),
                                     QString::fromLatin1(detail.caption), DetailTop + DetailPitch * int(i));
        // Stays disabled until ShowHalf finds a record for this side.
        box->setEnabled(false);
        half.details.push_back(box);
        // The field is a pointer to a member of the record, so the same handler code serves every
        // detail box.
        connect(box, &PressCheckBox::Pressed, this, [this, &half, box, field = detail.field](bool on) {
            EditHalf(half, box, "MouseDown",
                     [&](const Game::UnitPtr& unit) { StoreDetail(unit, half.held, field, on); });
        });
    }
}

// The labels and pop-ups stand where the row puts them, the Red ones by its offsets.
void PerceptionPanel::MakeRows(Half& half, Side side)
{
    using namespace Editors;
    const bool red = side == Red;
    // redRowsRight is counted from the panel's edge and controls are placed inside their group,
    // hence the subtraction. If it is 3 more than RedGroupLeft, the Red rows stand 3 pixels
    // further right in their group than the Blue ones in theirs.
    const int left = BoxLeft + (red ? row_.redRowsRight - RedGroupLeft : 0);
    const int sideTop = row_.sideTop + (red ? row_.redSideDown : 0);
    const int typeTop = row_.typeTop + (red ? row_.redTypeDown : 0);
    MakeLabel(half, red ? row_.redSideLabel : BlueSideLabel, ShowSideCaption, left, sideTop);
    MakeLabel(half, red ? RedTypeLabel : BlueTypeLabel, ShowTypeCaption, left, typeTop);
    // For Blue this comes to PopupLeft itself; for Red it shifts by the same amount as the labels.
    const int popupLeft = left + PopupLeft - BoxLeft;
    half.popupSide = MakePopup(half, QStringLiteral("PopupSide") + half.side, popupLeft, sideTop - 1,
                               &CPerception::ShowAsSide);
    half.popupUnit = MakePopup(half, QStringLiteral("PopupUnit") + half.side, popupLeft, typeTop - 1,
                               &CPerception::ShowAsType);
}

QLabel* PerceptionPanel::MakeLabel(Half& half, int index, const char* caption, int left, int top)
{
    auto* label = PanelBox::Place(new QLabel(QString::fromLatin1(caption), half.group), left, top,
                                  Editors::LabelWidth, Editors::LabelHeight);
    label->setObjectName(LabelName(index));
    return label;
}

// A pop-up acts on the user's choice only (a row selected by code is no choice), writing the row into the field.
QComboBox* PerceptionPanel::MakePopup(Half& half, const QString& name, int left, int top,
                                      QString CPerception::* field)
{
    auto* popup = PanelBox::Place(new QComboBox(half.group), left, top, Editors::PopupWidth, Editors::PopupHeight);
    popup->setObjectName(name);
    popup->setEnabled(false);
    connect(popup, &QComboBox::activated, this, [this, &half, popup, field](int row) {
        const QString shown = popup->itemText(row);
        EditHalf(half, popup, "Change",
                 [&](const Game::UnitPtr& unit) { Editors::StoreShown(unit, half.held, field, shown); });
    });
    return popup;
}

// findChild also searches the children of children, so it reaches the boxes inside both groups.
PressCheckBox* PerceptionPanel::Check(const QString& name) const
{
    return findChild<PressCheckBox*>(name);
}

QLabel* PerceptionPanel::Labels(int index) const
{
    return findChild<QLabel*>(LabelName(index));
}

// The pop-ups get their rows once; a combo box filled selects its first row, which announces no user's choice.
void PerceptionPanel::Fill()
{
    const QStringList& types = Game::Unit::TypeList(Unit()->GetKind());
    for (Half& half : halves_) {
        half.popupSide->addItems(Editors::ShownSideRows());
        half.popupUnit->addItems(types);
    }
    // Must come before Reload, which returns at once while this is false.
    isOpen_ = true;
    Reload();
    auto& changes = Shell::Changes::Get();
    connect(&changes, &Shell::Changes::GameChanged, this, &PerceptionPanel::Reload);
    connect(&changes, &Shell::Changes::UnitChanged, this, [this](const Shell::ChangedUnit& unit) {
        // A null unit names no unit in particular, so it is taken as possibly concerning this one.
        if (!unit || unit == Unit())
            Reload();
    });
}

void PerceptionPanel::Reload()
{
    // The controls are left alone in three cases: the panel was never filled, an edit of its own
    // is running, or the unit has left the scenario.
    if (!isOpen_ || editing_ || !Editors::IsInScenario(Unit()))
        return;
    ShowGroups();
    for (Half& half : halves_) {
        Editors::ReadHeld(*Unit(), half.side, half.held);
        ShowHalf(half);
    }
}

void PerceptionPanel::Reset()
{
    // The held records are dropped first because ShowHalf sets the controls from them; with none
    // held it clears and disables the details.
    for (Half& half : halves_)
        half.held = {};
    ShowGroups();
    for (const Half& half : halves_) {
        ShowHalf(half);
        // ShowHalf returns early without a record and leaves the pop-ups on their old rows, so
        // they are put back here. Selecting by code does not emit activated, so nothing is
        // written.
        half.popupSide->setCurrentIndex(0);
        half.popupUnit->setCurrentIndex(0);
    }
}

// A unit of any side but Blue and Red is shown to both; a Blue or Red one never to its own side.
void PerceptionPanel::ShowGroups()
{
    for (const Half& half : halves_) {
        const bool shown = !Game::Perception::IsOwnSide(Unit()->Side, half.side);
        half.group->setVisible(shown);
        if (shown) {
            half.group->setEnabled(true);
            // Unlike the details, this box can be used without a record, so the user can still
            // make the unit visible to the side.
            half.visible->setEnabled(true);
        }
    }
}

// A side without a record sees nothing: its details clear and disabled, its pop-ups disabled on their rows.
// A record's side or type the pop-ups lack shows their first row, the side pop-up then disabled.
void PerceptionPanel::ShowHalf(const Half& half)
{
    const Game::Perception::PerceptionPtr& record = half.held.record;
    half.visible->setChecked(record != nullptr);
    for (std::size_t i = 0; i < half.details.size(); ++i) {
        half.details[i]->setEnabled(record != nullptr);
        // The test of the record comes first, so a null one is never dereferenced and simply gives
        // a clear box.
        half.details[i]->setChecked(record && (*record).*row_.details[i]->field);
    }
    if (!record) {
        half.popupSide->setEnabled(false);
        half.popupUnit->setEnabled(false);
        return;
    }
    const int side = RowOfText(half.popupSide, record->ShowAsSide);
    // A side found at row 2 is shown there and can be changed; one not found gives -1, which
    // becomes row 0 with the pop-up disabled.
    half.popupSide->setCurrentIndex(std::max(side, 0));
    half.popupSide->setEnabled(side >= 0);
    half.popupUnit->setCurrentIndex(std::max(RowOfText(half.popupUnit, record->ShowAsType), 0));
    half.popupUnit->setEnabled(true);
}

// Every write of the panel passes through here. The edit works on half.held by reference, so it
// must be done before this returns.
void PerceptionPanel::EditHalf(Half& half, QWidget* control, const char* event,
                               const std::function<void(const Game::UnitPtr&)>& edit)
{
    if (isOpen_) {
        // The edit announces the unit, which would bring Reload in through UnitChanged and replace
        // half.held while the edit is still using it.
        editing_ = true;
        Edit(control->objectName(), event, edit);
        editing_ = false;
        // The edit may have changed which record applies, so the held one is brought up to date
        // before it is shown.
        Editors::RefreshHeld(*Unit(), half.side, half.held);
    }
    // Runs even when nothing was written, so a control the user moved in an unfilled panel goes
    // back to what the held record says.
    ShowHalf(half);
}
