/*
 * Turns clicks, typed text and finished cell edits into calls on Formations::Editor, then rereads
 * the records to redraw what those calls changed. Fill copies the current formation into the
 * controls and into shown_, while rows_ keeps the member behind each table row, so a handler gets
 * from a row number to its member without reading cell texts. filling_ is raised around the code's
 * own writes to the name field and the table, so that their change signals are not taken for
 * edits. Signals from Shell::Changes bring in selections and deletions made elsewhere. Closing has
 * a fixed order: the typed name is written, closed_ is set, then Editor::Closed runs, and the
 * follow-up handlers stay quiet from there on.
 */
#include "ui/dialogs/WindowFormation.h"

#include "editors/FieldLimits.h"
#include "formations/FormationEditor.h"
#include "formations/FormationEdits.h"
#include "formations/FormationRoster.h"
#include "model/Status.h"
#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/NumberFormat.h"
#include "ui/editors/FieldMessage.h"
#include "ui/editors/TypedCellDelegate.h"
#include "ui/TitleBars.h"
#include "ui/main/WindowMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <algorithm>

namespace {

namespace Editor = Formations::Editor;
using Formations::Distances;
using Formations::FormationTypes;

// Does not own the window, which goes through WA_DeleteOnClose or with its parent; the destructor
// clears the pointer.
WindowFormation* openWindow = nullptr;

// Zero-based positions that must agree with the header labels in CreateControls and with the order
// of the texts from Editor::RowTexts.
constexpr int BearingColumn = 3, DistanceColumn = 4;

// The member list keeps one row selected once one is: neither a click on empty space nor a control-click clears it.
class MemberList : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    // Qt asks here what a click or key move does to the selection. The event is left unread on
    // purpose: the base class would look at its modifiers and let Ctrl toggle a row off.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent*) const override
    {
        if (!index.isValid())
            return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
};

// Hands the control back with its own type, so creating, naming and placing fit in one assignment.
// The geometry counts from the control's parent, not from the window, which is why Radio converts
// its places first.
template <class Control> Control* Place(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

// A button that Enter does not press: Enter is the window's "OK" wherever the focus is.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect geometry)
{
    auto* button = Place(new QPushButton(QString::fromLatin1(caption), parent), name, geometry);
    // Push buttons in a QDialog start as auto-default, so one with the focus would otherwise take
    // Enter away from the default button.
    button->setAutoDefault(false);
    return button;
}

// Radios stand at window places; inside their group they are placed from the group's corner. A caption wider than
// its place in the platform's font takes what room the group has left, rather than being cut.
QRadioButton* Radio(QGroupBox* group, const char* name, const char* caption, QPoint windowPlace, QSize size)
{
    auto* radio = new QRadioButton(QString::fromLatin1(caption), group);
    // RadioYards, for example, is asked for at (112, 406) in a group at (20, 390), which gives
    // (92, 16) inside the group.
    const QPoint place = windowPlace - group->pos();
    const int room = group->width() - place.x() - 4;
    // The width asked for is the minimum; the caption's size hint can raise it, but not past the
    // group's right edge less 4 pixels. RadioColumn starts at 390 in a group 560 wide, so its 150
    // can grow to 560 - 390 - 4 = 166.
    size.setWidth(std::max(size.width(), std::min(radio->sizeHint().width(), room)));
    return Place(radio, name, QRect(place, size));
}

} // namespace

WindowFormation& WindowFormation::Get()
{
    if (!openWindow) {
        // The pointer is stored before Fill and Editor::Opened run, so a call to Get or Instance
        // from inside them finds this window instead of making a second one.
        openWindow = new WindowFormation(WindowMain::Instance());
        openWindow->Fill();
        Shell::Guarded("WindowFormation.Open", [] { Editor::Opened(); });
        openWindow->show();
    }
    // A window that was already open is only brought to the front, not refilled: the signal
    // handlers have kept it up to date.
    openWindow->raise();
    openWindow->activateWindow();
    return *openWindow;
}

WindowFormation* WindowFormation::Instance()
{
    return openWindow;
}

FieldMessage* WindowFormation::Message() const
{
    return message_;
}

WindowFormation::WindowFormation(QWidget* parent) : QDialog(parent)
{
    Ui::SetTitleBar(*this, Ui::TitleButtons::None);
    setObjectName(QStringLiteral("WindowFormation"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Formation Editor"));
    // The controls stand at absolute places with no layout, so the window cannot change size
    // without leaving them behind.
    setFixedSize(600, 456);
    setModal(false);
    // The controls have to exist before ConnectControls, because the control pointers have no
    // value until CreateControls assigns them.
    CreateControls();
    ConnectControls();
    using Shell::Changes;
    connect(&Changes::Get(), &Changes::SelectionChanged, this, &WindowFormation::FollowSelection);
    connect(&Changes::Get(), &Changes::UnitDeleted, this, &WindowFormation::FollowDeletion);
    // The formations it showed are gone with the scenario.
    connect(&Changes::Get(), &Changes::ScenarioReset, this, &QWidget::close);
    connect(&Changes::Get(), &Changes::ScenarioLoaded, this, &QWidget::close);
}

WindowFormation::~WindowFormation()
{
    if (openWindow == this)
        openWindow = nullptr;
    // Destroyed without closing (its main window went first): nothing is left to announce to.
    if (!closed_) {
        // closed_ tells the two ways out apart. After closeEvent, Editor::Closed has already run
        // and the module state is left alone; otherwise these three are reset directly, so that no
        // editor is reported open and no formation or member stays current for it.
        Formations::IsFormationWindowOpen = false;
        Formations::CurrentFormation.reset();
        Formations::CurrentMember.reset();
    }
}

void WindowFormation::CreateControls()
{
    listboxUnits_ = Place(new MemberList(0, 5, this), "ListboxUnits", QRect(20, 144, 560, 200));
    listboxUnits_->setHorizontalHeaderLabels({"TN", "Name", "Class", "Bearing", "Distance"});
    listboxUnits_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listboxUnits_->setSelectionMode(QAbstractItemView::SingleSelection);
    listboxUnits_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listboxUnits_->setItemDelegate(new TypedCellDelegate(listboxUnits_));
    listboxUnits_->setGridStyle(Qt::DotLine);
    listboxUnits_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listboxUnits_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    listboxUnits_->setSortingEnabled(false);
    listboxUnits_->setDragEnabled(false);
    // A text wider than its cell is cut with an ellipsis on its one line, never wrapped into the row below.
    listboxUnits_->setWordWrap(false);
    listboxUnits_->verticalHeader()->hide();
    QHeaderView* header = listboxUnits_->horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    // The mode for all sections comes first, since it would overwrite the stretch given to column
    // 1. The fixed columns take 50 + 150 + 75 + 75 = 350 pixels, and the name gets what is left of
    // the 560 after the scroll bar and frame.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    for (const auto& [column, width] : {std::pair{0, 50}, {2, 150}, {3, 75}, {4, 75}})
        header->resizeSection(column, width);
    // Mouse presses in a table are delivered to its viewport, so a filter on the table itself
    // would not see them.
    listboxUnits_->viewport()->installEventFilter(this);

    textName_ = Place(new QLineEdit(this), "TextName", QRect(142, 20, 200, 22));
    // The filter is there for FocusOut, which commits the name.
    textName_->installEventFilter(this);
    Place(new QLabel(QStringLiteral("Formation Name"), this), "Label1", QRect(20, 21, 110, 20));
    pushAddUnit_ = Button(this, "PushAddUnit", "Add Unit", QRect(20, 356, 100, 22));
    pushRemoveUnit_ = Button(this, "PushRemoveUnit", "Remove Unit", QRect(132, 356, 100, 22));
    pushSetCenter_ = Button(this, "PushSetCenter", "Set as Center", QRect(244, 356, 100, 22));
    pushSetCenter_->setEnabled(false);
    pushCreateFormation_ = Button(this, "PushCreateFormation", "Create New Formation", QRect(430, 20, 150, 22));

    // The group is placed before its radios because Radio reads its position and width. Being its
    // children also makes the three exclusive among themselves and independent of the bearing
    // radios.
    groupDistance_ = Place(new QGroupBox(QStringLiteral("Distance"), this), "GroupDistance", QRect(20, 390, 244, 46));
    radioNmi_ = Radio(groupDistance_, "RadioNmi", "nmi", {40, 406}, {60, 20});
    radioYards_ = Radio(groupDistance_, "RadioYards", "yards", {112, 406}, {60, 20});
    radioMeters_ = Radio(groupDistance_, "RadioMeters", "meters", {184, 406}, {60, 20});
    radioNmi_->setChecked(true);

    pushDeleteFormation_ = Button(this, "PushDeleteFormation", "Delete Formation", QRect(430, 53, 150, 22));
    groupBearings_ = Place(new QGroupBox(QStringLiteral("Type of Formation Bearings"), this), "GroupBearings",
                           QRect(20, 86, 560, 46));
    radioCompass_ = Radio(groupBearings_, "RadioCompass", "Relative to compass", {40, 102}, {150, 20});
    radioCourse_ = Radio(groupBearings_, "RadioCourse", "Relative to formation course", {202, 102}, {196, 20});
    radioColumn_ = Radio(groupBearings_, "RadioColumn", "Column", {410, 102}, {150, 20});
    radioCompass_->setChecked(true);

    pushOk_ = Place(new QPushButton(QStringLiteral("OK"), this), "PushOk", QRect(500, 414, 80, 22));
    // QDialog presses the default button on Enter, which is how keyPressEvent reaches OK and
    // closes the window.
    pushOk_->setDefault(true);
    Place(new QLabel(QStringLiteral("Note: Set course and speed using center/lead ship waypoints."), this), "Label2",
          QRect(20, 54, 398, 20));
}

// Only what the user does reaches the handlers: a click, a typed text, a finished cell edit; filling the controls
// sets them quietly.
void WindowFormation::ConnectControls()
{
    connect(listboxUnits_, &QTableWidget::cellClicked, this, &WindowFormation::ListboxUnits_CellClick);
    // Unlike clicked, itemChanged also fires when the code itself sets a cell's text, so
    // ListboxUnits_CellAction has to test filling_.
    connect(listboxUnits_, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { ListboxUnits_CellAction(item->row(), item->column()); });
    connect(textName_, &QLineEdit::textChanged, this, &WindowFormation::TextName_TextChange);
    connect(pushCreateFormation_, &QPushButton::clicked, this, &WindowFormation::PushCreateFormation_Action);
    connect(pushDeleteFormation_, &QPushButton::clicked, this, &WindowFormation::PushDeleteFormation_Action);
    connect(pushAddUnit_, &QPushButton::clicked, this, &WindowFormation::PushAddUnit_Action);
    connect(pushRemoveUnit_, &QPushButton::clicked, this, &WindowFormation::PushRemoveUnit_Action);
    connect(pushSetCenter_, &QPushButton::clicked, this, &WindowFormation::PushSetCenter_Action);
    connect(pushOk_, &QPushButton::clicked, this, [this] { Shell::Guarded("WindowFormation.PushOk.Action", [this] {
        close();
    }); });
    // The clicked signal is used because setChecked in Fill does not emit it, so filling never
    // writes a unit or type back. Each lambda copies its value, as the loop's pairs are gone by
    // the time a radio is clicked.
    for (const auto& [radio, unit] : {std::pair{radioNmi_, Distances::Nmi}, {radioYards_, Distances::Yards},
                                      {radioMeters_, Distances::Meters}})
        connect(radio, &QRadioButton::clicked, this, [this, unit = unit] { RadioDistance_Action(unit); });
    for (const auto& [radio, type] :
         {std::pair{radioCompass_, FormationTypes::RelativeToCompass}, {radioCourse_, FormationTypes::RelativeToCourse},
          {radioColumn_, FormationTypes::Column}})
        connect(radio, &QRadioButton::clicked, this, [this, type = type] { RadioType_Action(type); });
}

void WindowFormation::Fill()
{
    filling_ = true;
    // FollowSelection later compares this pointer with the current formation to decide between a
    // full refill and a mere update.
    shown_ = Formations::CurrentFormation;
    const bool shown = shown_ != nullptr;
    textName_->setText(shown ? shown_->Name : Editor::SuggestedName());
    FillList();
    listboxUnits_->setEnabled(shown);
    // Creating and editing exclude each other: without a formation only the name and this button
    // are usable, with one it is the reverse for the button, and the list, Delete and both groups
    // come on.
    pushCreateFormation_->setEnabled(!shown);
    pushDeleteFormation_->setEnabled(shown);
    groupDistance_->setEnabled(shown);
    groupBearings_->setEnabled(shown);
    // With no formation the radios fall back to nautical miles and compass bearings.
    const Distances unit = shown ? shown_->Distance : Distances::Nmi;
    const FormationTypes type = shown ? shown_->FormationType : FormationTypes::RelativeToCompass;
    (unit == Distances::Yards ? radioYards_ : unit == Distances::Meters ? radioMeters_ : radioNmi_)->setChecked(true);
    (type == FormationTypes::Column             ? radioColumn_
     : type == FormationTypes::RelativeToCourse ? radioCourse_
                                                : radioCompass_)
        ->setChecked(true);
    pushSetCenter_->setText(Editor::CenterCaption(type));
    filling_ = false;
    UpdateWindow();
}

void WindowFormation::FillList()
{
    // The old value is kept and put back because the calls nest: inside Fill the flag must still
    // be up afterwards, while after a removal it must come down again.
    const bool wasFilling = filling_;
    filling_ = true;
    Shell::Guarded("WindowFormation.ListboxUnits.Open", [this] {
        listboxUnits_->setRowCount(0);
        rows_.clear();
        if (!shown_)
            return;
        // Has to come before the rows are built, since AddRow reads CenterMember to decide which
        // row cannot be edited.
        Editor::SettleCenterMember(*shown_);
        for (const auto& member : Editor::ListedMembers(*shown_)) {
            AddRow(member);
            if (member->Unit.lock() == Game::Status::SelectedUnit)
                SelectRowOf(member);
        }
    });
    // Placed outside the guarded step so that the early return for no formation also passes
    // through it.
    filling_ = wasFilling;
}

// Needs shown_ to be set. The row goes at the end of both the table and rows_, which keeps table
// row n and rows_[n] on the same member; every handler relies on that match.
void WindowFormation::AddRow(const Formations::MemberPtr& member)
{
    const QStringList texts = Editor::RowTexts(*shown_, *member);
    const bool wasFilling = filling_;
    filling_ = true;
    const int row = listboxUnits_->rowCount();
    listboxUnits_->insertRow(row);
    const bool centre = member == shown_->CenterMember;
    for (int column = 0; column < texts.size(); ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // The centre's station is fixed at (0, 0); only the other members' bearings and distances are typed.
        if (!centre && (column == BearingColumn || column == DistanceColumn))
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        listboxUnits_->setItem(row, column, item);
    }
    rows_.push_back(member);
    filling_ = wasFilling;
}

// The member's row, the last one when a member had two.
void WindowFormation::SelectRowOf(const Formations::MemberPtr& member)
{
    for (int row = int(rows_.size()) - 1; row >= 0; --row) {
        if (rows_[std::size_t(row)] != member)
            continue;
        const QModelIndex index = listboxUnits_->model()->index(row, 0);
        // Goes through the selection model, which emits no cellClicked, so showing the current
        // member does not choose it a second time. A member without a row leaves the selection as
        // it was.
        listboxUnits_->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        listboxUnits_->scrollTo(index);
        return;
    }
}

// Only the texts of one column change, so the selection and scroll position survive, which a
// refill would not give. The flag is simply lowered at the end, so this must not be called while
// another fill is running.
void WindowFormation::RewriteDistances()
{
    // Without the flag each setText would come back through itemChanged and be stored as a typed
    // distance.
    filling_ = true;
    for (std::size_t row = 0; row < rows_.size(); ++row)
        listboxUnits_->item(int(row), DistanceColumn)
            ->setText(Editor::RowTexts(*shown_, *rows_[row]).at(DistanceColumn));
    filling_ = false;
}

void WindowFormation::UpdateWindow()
{
    Shell::Guarded("WindowFormation.UpdateWindow", [this] {
        // The buttons depend on the module state, not on the table. With no current member the
        // selected row stays selected.
        const Editor::MemberButtons buttons = Editor::Buttons();
        pushAddUnit_->setEnabled(buttons.AddUnit);
        pushRemoveUnit_->setEnabled(buttons.RemoveUnit);
        pushSetCenter_->setEnabled(buttons.SetCenter);
        if (Formations::CurrentMember)
            SelectRowOf(Formations::CurrentMember);
    });
}

// A click on the map, or a choice in the list: a formation that became current while none was shown is shown
// whole; otherwise the buttons and the selected row follow.
void WindowFormation::FollowSelection()
{
    if (closed_)
        return;
    // The test compares pointers, so a choice within the same formation leaves the cell texts
    // untouched.
    if (Formations::CurrentFormation != shown_)
        Fill();
    else
        UpdateWindow();
}

// A deleted unit's memberships ended with it: its row goes, and the formation closes the editor when it ended
// with its centre.
void WindowFormation::FollowDeletion()
{
    if (closed_ || !shown_)
        return;
    const bool live = Shell::Guarded("WindowFormation.UnitDeleted", [this] {
        // The comparison is strict: a formation whose deletion stamp equals the current position
        // time has ended. With both at 600, 600 > 600 is false and the editor closes.
        return Formations::Records::Stamp(shown_->PositionTimeDeleted) > Game::Status::CurrentPositionTime;
    });
    if (!live) {
        close();
        return;
    }
    // The current member stays only while it runs and its unit is still the selected one.
    const auto listed = Editor::ListedMembers(*shown_);
    // A reference to the module's own pointer, so it turns null with the reset below.
    const Formations::MemberPtr& member = Formations::CurrentMember;
    if (member && (std::find(listed.begin(), listed.end(), member) == listed.end() ||
                   member->Unit.lock() != Game::Status::SelectedUnit))
        Formations::CurrentMember.reset();
    // The rows are rebuilt first because UpdateWindow looks the current member up in rows_.
    FillList();
    UpdateWindow();
}

void WindowFormation::ListboxUnits_CellClick(int row, int column)
{
    Shell::Guarded("WindowFormation.ListboxUnits.CellClick", [&] {
        if (!shown_ || row < 0 || row >= int(rows_.size()))
            return;
        // Held by value, because choosing a member can come back through FollowSelection, where
        // Fill would clear rows_.
        const Formations::MemberPtr member = rows_[std::size_t(row)];
        Editor::ChooseMember(member);
        // The table has no edit triggers of its own, so this call is what opens a cell, on a
        // single click. The centre is left out because its station is fixed.
        if ((column == BearingColumn || column == DistanceColumn) && member != shown_->CenterMember)
            listboxUnits_->editItem(listboxUnits_->item(row, column));
    });
}

// A press below the last row chooses the last row's member.
void WindowFormation::ListboxUnits_PressBelowRows()
{
    Shell::Guarded("WindowFormation.ListboxUnits.MouseDown", [this] {
        if (rows_.empty())
            return;
        Editor::ChooseMember(rows_.back());
        SelectRowOf(rows_.back());
    });
}

// A station distance is typed in the formation's unit, within the limit of a station.
QString WindowFormation::StationRefusal(int column, const QString& text) const
{
    // Any readable number passes for a bearing; no range is applied at this point.
    if (column == BearingColumn)
        return Shell::ReadNumber(text) ? QString() : QStringLiteral("Bearing: Type a number.");
    const Distances unit = shown_ ? shown_->Distance : Distances::Nmi;
    // The unit's factor and name go in with the number, so the text is judged in the unit the
    // column shows: with yards chosen, 500 means 500 yards.
    const Editors::Typed typed =
        Editors::CheckWithin(Shell::ReadNumber(text), Editors::Measure::Station, false, QLocale(),
                             {Editor::DistanceFactor(unit), Formations::GetEnumDistance(unit)});
    return typed.value ? QString() : QStringLiteral("Distance: %1").arg(typed.refusal);
}

void WindowFormation::ListboxUnits_CellAction(int row, int column)
{
    // Stops the code's own cell writes, including the one further down in this method, and changes
    // in columns that hold no station.
    if (filling_ || row < 0 || row >= int(rows_.size()) ||
        (column != BearingColumn && column != DistanceColumn))
        return;
    Shell::Guarded("WindowFormation.ListboxUnits.CellAction", [&] {
        const Formations::MemberPtr member = rows_[std::size_t(row)];
        QTableWidgetItem* item = listboxUnits_->item(row, column);
        const bool bearing = column == BearingColumn;
        const QString refusal = StationRefusal(column, item->text());
        // A text refused by the check never reaches EditStation, so the record stays as it was.
        // Typing abc as a bearing gives a refusal and an empty typed, and the cell then returns to
        // the record's text with the message beside it.
        const std::optional<double> typed =
            refusal.isEmpty() ? Editor::EditStation(member, bearing ? Editor::StationField::Bearing
                                                                    : Editor::StationField::Distance,
                                                    item->text())
                              : std::nullopt;
        // The cell shows the number as typed (370 stays 370 though 10 is kept); what was refused shows the record.
        const QString text = !typed  ? Editor::RowTexts(*shown_, *member).at(column)
                             : bearing ? Editor::BearingText(*typed)
                                       : Editor::ShownDistanceText(*typed);
        // Setting the text emits itemChanged and enters this method again; the flag ends that
        // second call at once.
        filling_ = true;
        item->setText(text);
        filling_ = false;
        // An accepted edit takes down an earlier message only if it belongs to the list, so one
        // attached to another field would stay.
        if (!refusal.isEmpty())
            FieldMessage::Tell(message_, listboxUnits_, refusal,
                               FieldMessage::CellArea(*listboxUnits_, listboxUnits_->model()->index(row, column)));
        else if (message_ && message_->Field() == listboxUnits_)
            message_->hide();
    });
}

void WindowFormation::TextName_TextChange(const QString& text)
{
    if (filling_)
        return;
    Shell::Guarded("WindowFormation.TextName.TextChange", [&] {
        // Typing only enables creation and writes nothing to the records; an existing formation
        // gets its new name when the field is left. Emptying the field does not disable the
        // button.
        if (!text.isEmpty() && !Formations::CurrentFormation)
            pushCreateFormation_->setEnabled(true);
    });
}

void WindowFormation::TextName_LostFocus()
{
    Shell::Guarded("WindowFormation.TextName.LostFocus", [this] {
        // Before a formation exists the text just waits in the field, where
        // PushCreateFormation_Action picks it up.
        if (!Formations::CurrentFormation)
            return;
        // An empty name is not passed on: the field goes back to the formation's present name.
        if (textName_->text().isEmpty()) {
            filling_ = true;
            textName_->setText(Formations::CurrentFormation->Name);
            filling_ = false;
            return;
        }
        Editor::Rename(textName_->text());
    });
}

void WindowFormation::PushCreateFormation_Action()
{
    // When nothing is created the controls and the typed name stay; otherwise the refill switches
    // them over to editing the new formation.
    if (Editor::CreateFormation(textName_->text()))
        Fill();
}

void WindowFormation::PushDeleteFormation_Action()
{
    if (Editor::DeleteCurrentFormation())
        close();
}

void WindowFormation::PushAddUnit_Action()
{
    const Formations::MemberPtr member = Editor::AddSelectedUnit();
    if (!member)
        return;
    Shell::Guarded("WindowFormation.PushAddUnit.Action", [&] {
        // One row is appended instead of refilling the list, and it has to be there before
        // UpdateWindow can select it.
        AddRow(member);
        UpdateWindow();
    });
}

void WindowFormation::PushRemoveUnit_Action()
{
    if (!Editor::RemoveCurrentMember())
        return;
    // A full rebuild, as the rows below the removed one move up and rows_ has to move with them.
    FillList();
    UpdateWindow();
}

void WindowFormation::PushSetCenter_Action()
{
    if (!Editor::SetCurrentMemberAsCenter())
        return;
    // Rebuilt as a whole because the old centre's station cells become editable and the new
    // centre's stop being so, and those flags are set in AddRow.
    FillList();
    UpdateWindow();
}

void WindowFormation::RadioDistance_Action(Distances unit)
{
    if (!Editor::SetDistanceUnit(unit))
        return;
    // Reached only when the unit was set; bearings do not depend on it, so the distance column
    // alone is rewritten.
    Shell::Guarded("WindowFormation.GroupDistance.Action", [this] { RewriteDistances(); });
}

void WindowFormation::RadioType_Action(FormationTypes type)
{
    Editor::SetFormationType(type);
    pushSetCenter_->setText(Editor::CenterCaption(type));
}

// No key closes the editor but Enter, which presses "OK": Escape does nothing. Enter in a cell being edited ends the
// edit alone; the cell's field lets the key through after it asked for its commit.
void WindowFormation::keyPressEvent(QKeyEvent* event)
{
    const QWidget* focus = QApplication::focusWidget();
    // While a cell is being edited the focus is on a field inside the table, not on the table
    // itself, and that is what this tells apart. The focus widget is null when the application is
    // not active.
    const bool inCell = focus && focus != listboxUnits_ && listboxUnits_->isAncestorOf(focus);
    if (event->key() == Qt::Key_Escape ||
        (inCell && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))) {
        // Returning here keeps the key from QDialog, which would reject the dialog on Escape and
        // press OK on Enter.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WindowFormation::WriteTypedName()
{
    // Lets a caller commit the name while the field still has the focus. Once the window is closed
    // it does nothing.
    if (!closed_)
        TextName_LostFocus();
}

void WindowFormation::closeEvent(QCloseEvent* event)
{
    if (!closed_) {
        // Has to precede closed_, which would turn it into a no-op. closed_ in turn is set before
        // Editor::Closed, so signals raised from there find FollowSelection and FollowDeletion
        // inactive, and a second close event skips the whole block.
        WriteTypedName();
        closed_ = true;
        Shell::Guarded("WindowFormation.Close", [] { Editor::Closed(); });
    }
    QDialog::closeEvent(event);
}

bool WindowFormation::eventFilter(QObject* watched, QEvent* event)
{
    // A closing window also takes the focus from the field; by then the name is already written,
    // so closed_ keeps it from being committed again.
    if (!closed_ && watched == textName_ && event->type() == QEvent::FocusOut)
        TextName_LostFocus();
    if (watched == listboxUnits_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The press was sent to the viewport, so its position is already in the coordinates
        // indexAt expects.
        if (!listboxUnits_->indexAt(press->position().toPoint()).isValid())
            ListboxUnits_PressBelowRows();
    }
    // The press is not swallowed: the table still handles it, and MemberList leaves the selection
    // alone for a place without a row.
    return QDialog::eventFilter(watched, event);
}
