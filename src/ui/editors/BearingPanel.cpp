/*
 * Builds the tab and carries the user's actions to the BearingListModel. Buttons and menu entries
 * go through Edit; a press on a typed cell starts the view's editing, and the delegate's three
 * callbacks open, feed and close the typing; announced changes come in through Refresh. An edit
 * that needs the movement clock reads it through Clock() when it runs, not when the panel or the
 * menu was made.
 */
#include "ui/editors/BearingPanel.h"

#include "editors/UnitEdits.h"
#include "model/Status.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "ui/editors/BearingListModel.h"
#include "ui/editors/ListPanelFrame.h"
#include "ui/editors/LiveCellDelegate.h"
#include "ui/editors/PanelListView.h"

#include <QMenu>
#include <QPushButton>

namespace {

const QSize PanelSize(700, 320);

const char* const Steps[] = {
    "1. Click Add Bearing button to add a new blank bearing.",
    "2. Right-click Type and select type of bearing.",
    "3. Right-click Emitting Unit and select where the bearing is pointing.",
    "4. Type in a label to describe the bearing.",
    "5. Right-click Show As to select the emitting unit's affiliation.",
    "6. Type in a beam width.",
};

QString StepsText()
{
    QStringList lines;
    for (const char* step : Steps)
        lines << QString::fromLatin1(step);
    return lines.join(u'\n');
}

Shell::GameTime Clock()
{
    return Game::Status::CurrentPositionTime;
}

// A menu takes "&" for the mark of a shortcut letter: doubled, a unit's name shows as it is.
QString MenuText(QString entry)
{
    // "A&B" becomes "A&&B", which the menu draws as "A&B". Only the shown text is doubled; the
    // choices keep the plain entry.
    return entry.replace(u'&', QStringLiteral("&&"));
}

} // namespace

BearingPanel::BearingPanel(UnitPanelHost& host, Game::UnitPtr unit, QWidget* parent)
    : UnitPanel(host, std::move(unit), "ContainerBearings", parent)
{
    list_ = new PanelListView(this);
    list_->setObjectName(QStringLiteral("ListboxBearings"));
    list_->setToolTip(StepsText());
    model_ = new BearingListModel(Unit(), this);
    list_->setModel(model_);
    list_->FixColumnsOf(Editors::BearingColumnHeads(), false);
    // A view does not own its delegate, so this one is made a child of the list and goes with it;
    // its callbacks capture the panel.
    list_->setItemDelegate(new LiveCellDelegate(
        {[this](const QModelIndex& cell) { return CellOpened(cell); },
         [this](const QModelIndex& cell, const QString& text) { ListboxBearings_CellTextChange(cell, text); },
         [this](const QModelIndex& cell) { CellClosed(cell); }},
        true, list_));
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &BearingPanel::ListboxBearings_ConstructContextualMenu);
    connect(list_, &PanelListView::CellPressed, this, &BearingPanel::ListboxBearings_CellClick);

    pushAdd_ = ListPanelFrame::MakeButton(this, "PushAdd", "Add Bearing");
    pushDelete_ = ListPanelFrame::MakeButton(this, "PushDelete", "Delete Bearing");
    connect(pushAdd_, &QPushButton::clicked, this, &BearingPanel::PushAdd_Action);
    connect(pushDelete_, &QPushButton::clicked, this, &BearingPanel::PushDelete_Action);
    ChainTabs({list_, pushAdd_, pushDelete_});
    resize(PanelSize);
    // A widget not yet shown gets its resize event only when it is shown, so resize alone would
    // leave the controls unplaced until then.
    ListPanelFrame::Lay(this, list_, {pushAdd_, pushDelete_});

    Shell::Guarded("ContainerBearings.ListboxBearings.Open", [this] { model_->Fill(Clock()); });
    using Shell::Changes;
    for (auto signal : {&Changes::UnitChanged, &Changes::UnitDeleted})
        connect(&Changes::Get(), signal, this, &BearingPanel::Refresh);
    connect(&Changes::Get(), &Changes::GameChanged, this, &BearingPanel::Refresh);
    ApplyAccessRule();
}

BearingPanel::~BearingPanel() = default;

void BearingPanel::resizeEvent(QResizeEvent* event)
{
    UnitPanel::resizeEvent(event);
    ListPanelFrame::Lay(this, list_, {pushAdd_, pushDelete_});
}

void BearingPanel::Reset()
{
    model_->Clear();
}

void BearingPanel::Refresh()
{
    Shell::Guarded("ContainerBearings.Refresh", [this] {
        // The announced change may be the deletion of this very unit, so its bearings are looked
        // up only while it is in the scenario.
        if (Editors::IsInScenario(Unit()))
            model_->Refresh(Clock());
    });
}

void BearingPanel::PushAdd_Action()
{
    Edit(pushAdd_->objectName(), "Action", [this](const Game::UnitPtr&) { model_->AddBlank(); });
}

void BearingPanel::PushDelete_Action()
{
    Edit(pushDelete_->objectName(), "Action",
         [this](const Game::UnitPtr&) { model_->Delete(list_->SelectedRow(), Clock()); });
}

std::unique_ptr<QMenu> BearingPanel::ContextualMenu(QPoint at)
{
    const int row = list_->rowAt(at.y()), column = list_->columnAt(at.x());
    if (row < 0 || !Editors::IsInScenario(Unit()))
        return nullptr;
    const Editors::BearingList::Menu menu = model_->List().MenuAt(row, column, Clock());
    if (menu.entries.isEmpty())
        return nullptr;
    // The entries keep the row's id, not its number: the list can be refreshed while the menu is
    // open, and row 2 may be another bearing by then.
    const std::uint64_t id = model_->List().Rows()[std::size_t(row)].id;
    auto made = std::make_unique<QMenu>(list_);
    const QString control = list_->objectName();
    for (qsizetype i = 0; i < menu.entries.size(); ++i) {
        const QString entry = menu.entries[i];
        QAction* action = made->addAction(MenuText(entry));
        std::function<void()> choose;
        if (column == Editors::BearingType)
            choose = [this, id, entry] { model_->ChooseType(id, entry); };
        else if (column == Editors::BearingEmitter)
            choose = [this, id, emitter = std::weak_ptr(menu.emitters[std::size_t(i)])] {
                model_->ChooseEmitter(id, emitter.lock(), Clock());
            };
        else
            choose = [this, id, entry] { model_->ChooseShowAs(id, entry, Clock()); };
        connect(action, &QAction::triggered, this, [this, control, choose = std::move(choose)] {
            Edit(control, "ContextualMenuAction", [&](const Game::UnitPtr&) { choose(); });
        });
    }
    return made;
}

void BearingPanel::ListboxBearings_ConstructContextualMenu(QPoint at)
{
    std::unique_ptr<QMenu> menu;
    // Only the building is guarded: if it does not finish, menu stays null and nothing opens. exec
    // runs its own event loop until the menu closes and stays outside.
    Shell::Guarded("ContainerBearings.ListboxBearings.ConstructContextualMenu", [&] { menu = ContextualMenu(at); });
    if (menu)
        menu->exec(list_->viewport()->mapToGlobal(at));
}

void BearingPanel::ListboxBearings_CellClick(const QModelIndex& cell)
{
    if (model_->List().IsTyped(cell.row(), cell.column()))
        list_->edit(cell);
}

bool BearingPanel::CellOpened(const QModelIndex& cell)
{
    // Clock is passed as a function, not as a time, so the typing can ask for the current time
    // again while a move runs.
    return OpenTyping(cell, "ContainerBearings.ListboxBearings.CellClick",
                      [&] { return model_->Typing(cell.row(), cell.column(), &Clock); });
}

void BearingPanel::ListboxBearings_CellTextChange(const QModelIndex& cell, const QString& text)
{
    TypeIntoCell(list_, cell, text);
}

void BearingPanel::CellClosed(const QModelIndex& cell)
{
    // The typing is closed before the row is announced, so the view reads what the typing left
    // behind. RowChanged announces every column of the row, not the typed cell alone.
    CloseTyping(list_, cell);
    model_->RowChanged(cell.row());
}
