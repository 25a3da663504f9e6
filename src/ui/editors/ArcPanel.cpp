/*
 * Wires a table of arcs and its two buttons to a unit, while the row decides captions, tab order
 * and which gestures act. Signals from the view and the model end in handlers that change the unit
 * inside Edit; text cells go through OpenTyping, TypeIntoCell and CloseTyping instead. Adding,
 * removing and moving arcs goes through the model, which must announce the rows to the view. Flags
 * and colours are stored straight into the arc, and the cell is then announced as changed. Changes
 * made elsewhere come back through UnitChanged and the model's Follow.
 */
#include "ui/editors/ArcPanel.h"

#include "editors/UnitEdits.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "ui/ColorPicker.h"
#include "ui/editors/ArcTableModel.h"
#include "ui/editors/ArcTableView.h"
#include "ui/editors/ListPanelFrame.h"
#include "ui/editors/LiveCellDelegate.h"

#include <QPushButton>

namespace {

const QSize PanelSize(699, 320);

} // namespace

ArcPanel::ArcPanel(UnitPanelHost& host, Game::UnitPtr unit, const Editors::ArcPanelRow& row, QWidget* parent)
    : UnitPanel(host, std::move(unit), row.className, parent), row_(row)
{
    // Created in tab order, so the tab chain follows it as well.
    if (row_.listFirstInTabs)
        MakeList();
    pushAdd_ = ListPanelFrame::MakeButton(this, "PushAdd", row_.addCaption);
    pushDelete_ = ListPanelFrame::MakeButton(this, "PushDelete", row_.deleteCaption);
    if (!row_.listFirstInTabs)
        MakeList();
    ChainTabs(row_.listFirstInTabs ? std::vector<QWidget*>{list_, pushAdd_, pushDelete_}
                                   : std::vector<QWidget*>{pushAdd_, pushDelete_, list_});
    resize(PanelSize);
    // A hidden widget gets its resize event only when it is about to be shown, so the first layout
    // is done by hand. Later ones come from resizeEvent.
    ListPanelFrame::Lay(this, list_, {pushAdd_, pushDelete_});
    connect(pushAdd_, &QPushButton::clicked, this, &ArcPanel::PushAdd_Action);
    connect(pushDelete_, &QPushButton::clicked, this, &ArcPanel::PushDelete_Action);
    // The signal reports changes of other units too, hence the comparison. It is also harmless
    // during this panel's own additions and removals, because Follow does nothing while the model
    // is editing.
    connect(&Shell::Changes::Get(), &Shell::Changes::UnitChanged, this, [this](const Shell::ChangedUnit& changed) {
        if (changed == Unit())
            model_->Follow();
    });
    ApplyAccessRule(Editors::OwnUnits::Editable);
}

ArcPanel::~ArcPanel() = default;

void ArcPanel::MakeList()
{
    list_ = new ArcTableView(row_, this);
    list_->setObjectName(QStringLiteral("ListboxArcs"));
    if (row_.tooltip)
        list_->setToolTip(QString::fromLatin1(row_.tooltip));
    // The selected row shows no highlight, neither behind its cells nor in them: the colour cells must show
    // their arcs' colours, whatever is selected.
    QPalette plain = list_->palette();
    // Each colour group takes its own base and text colour, since a view without focus paints from
    // Inactive and a disabled one from Disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        plain.setColor(group, QPalette::Highlight, plain.color(group, QPalette::Base));
        plain.setColor(group, QPalette::HighlightedText, plain.color(group, QPalette::Text));
    }
    list_->setPalette(plain);
    model_ = new ArcTableModel(Unit(), row_, this);
    list_->setModel(model_);
    // A header has no sections before a model is set, so the columns are fixed after setModel.
    list_->FixColumnsOf(Editors::ArcColumnHeads(), row_.lastColumnFills);
    auto* cells = new LiveCellDelegate({[this](const QModelIndex& cell) { return CellOpened(cell); },
                                        [this](const QModelIndex& cell, const QString& text) {
                                            ListboxArcs_CellTextChange(cell, text);
                                        },
                                        [this](const QModelIndex& cell) { CellClosed(cell); }},
                                       false, list_);
    list_->setItemDelegate(cells);
    connect(list_, &PanelListView::CellPressed, this, &ArcPanel::ListboxArcs_CellClick);
    connect(list_, &ArcTableView::CheckKeyed, this,
            [this](const QModelIndex& cell) { FlipCheck(cell, "KeyDown"); });
    connect(list_, &ArcTableView::ColourReleased, this, &ArcPanel::ListboxArcs_MouseUp);
    connect(list_, &ArcTableView::RowDropped, this, &ArcPanel::ListboxArcs_DragReorderRows);
    // Reached only when the list toggles check cells itself, through the model's setData.
    // Otherwise a press or Space goes to FlipCheck.
    connect(model_, &ArcTableModel::Toggled, this, &ArcPanel::ListboxArcs_CellAction);
}

void ArcPanel::resizeEvent(QResizeEvent* event)
{
    UnitPanel::resizeEvent(event);
    ListPanelFrame::Lay(this, list_, {pushAdd_, pushDelete_});
}

void ArcPanel::PushAdd_Action()
{
    Edit(pushAdd_->objectName(), "Action", [this](const Game::UnitPtr&) {
        // The model returns the new arc's row, so the selection can go to it without a search.
        // Without selectsAdded the selection is left alone.
        const int row = model_->Add();
        if (row_.selectsAdded)
            list_->SelectRow(row);
    });
}

void ArcPanel::PushDelete_Action()
{
    // The selection is not checked here: Remove turns down a row that holds no arc.
    Edit(pushDelete_->objectName(), "Action",
         [this](const Game::UnitPtr&) { model_->Remove(list_->SelectedRow()); });
}

// A text cell opens its editor on the press. A check cell is flipped here only if the list does
// not toggle it: doing both would turn an unticked box on and then off again.
void ArcPanel::ListboxArcs_CellClick(const QModelIndex& cell)
{
    if (Editors::IsTextColumn(cell.column()))
        list_->edit(cell);
    else if (Editors::IsCheckColumn(cell.column()) && !row_.listTogglesChecks)
        FlipCheck(cell, "CellClick");
}

void ArcPanel::FlipCheck(const QModelIndex& cell, const char* event)
{
    Edit(list_->objectName(), event, [&](const Game::UnitPtr& unit) {
        // The model reads the state from the arc itself, so the new value is the opposite of what
        // the unit holds now: Checked stores false, Unchecked stores true.
        const bool on = cell.data(Qt::CheckStateRole).value<Qt::CheckState>() != Qt::Checked;
        Editors::StoreArcFlag(unit, row_, cell.row(), cell.column(), on);
        model_->CellChanged(cell.row(), cell.column());
    });
}

// Writes the state the list already worked out. It does not announce the cell, because setData
// does that as soon as this handler returns.
void ArcPanel::ListboxArcs_CellAction(int row, int column, bool on)
{
    list_->SelectRow(row, column);
    Edit(list_->objectName(), "CellAction",
         [&](const Game::UnitPtr& unit) { Editors::StoreArcFlag(unit, row_, row, column, on); });
}

void ArcPanel::ListboxArcs_MouseUp(int row)
{
    // A release below the last row names no arc: no picker opens.
    if (!Editors::IsInScenario(Unit()) || !Editors::ArcAt(*Unit(), row_, row))
        return;
    // The picker runs outside Edit, so only a picked colour becomes an edit. When the picker
    // yields none, chosen stays empty and the arc is untouched.
    std::optional<QColor> chosen;
    Shell::Guarded((QByteArray(row_.className) + ".ListboxArcs.MouseUp").constData(), [&] {
        chosen = ChooseColor(this, row_.pickerStart.ToQColor(), QString::fromLatin1(Editors::ArcPickerPrompt));
    });
    if (chosen)
        Edit(list_->objectName(), "MouseUp", [&](const Game::UnitPtr& unit) {
            Editors::StoreArcColor(unit, row_, row, Game::Display::Colors::Color::FromQColor(*chosen));
        });
    // Runs whether or not a colour was picked. CellChanged ignores a row the table no longer has.
    model_->CellChanged(row, Editors::ArcColour);
}

void ArcPanel::ListboxArcs_DragReorderRows(int from, int to)
{
    // `to` is the row the arc ends on, so selecting it keeps the selection on the moved arc. When
    // Move refuses, the selection stays where it was.
    Edit(list_->objectName(), "DragReorderRows", [&](const Game::UnitPtr&) {
        if (model_->Move(from, to))
            list_->SelectRow(to);
    });
}

bool ArcPanel::CellOpened(const QModelIndex& cell)
{
    // The typing is tied to the cell's row and column at this moment. Each later keystroke reaches
    // it through ListboxArcs_CellTextChange, and CellClosed ends it.
    return OpenTyping(cell, (QByteArray(row_.className) + ".ListboxArcs.CellClick").constData(), [&] {
        return std::make_unique<Editors::ArcTyping>(Unit(), row_, cell.row(), cell.column());
    });
}

void ArcPanel::ListboxArcs_CellTextChange(const QModelIndex& cell, const QString& text)
{
    TypeIntoCell(list_, cell, text);
}

void ArcPanel::CellClosed(const QModelIndex& cell)
{
    // Must come before the refresh: closing can put the opening text back into the arc, and the
    // cell has to be read after that.
    CloseTyping(list_, cell);
    // The cell shows what the arc holds, not what was typed.
    model_->CellChanged(cell.row(), cell.column());
}
