/*
 * Runs one modeless dialog that offers the units whose route can be borrowed, takes a unit and a
 * copy method, and hands the resulting route to the open waypoint editor. The controls unlock in
 * order: choosing a unit enables the method group, and clicking a method enables OK. OK, Cancel,
 * Escape and the title bar's close all end in QDialog's finished signal, which runs Closed to take
 * down the open state and show the editor again. The list is built once, in the constructor, from
 * the unit being edited, so the editor has to be open by then.
 */
#include "ui/dialogs/WindowImportWaypoints.h"

#include "editors/WaypointEditor.h"
#include "editors/WaypointImport.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "ui/dialogs/AnchoredControls.h"
#include "ui/dialogs/WindowWaypoints.h"
#include "ui/main/WindowMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The live dialog, or null. Qt deletes the object itself, through its parent or WA_DeleteOnClose;
// this pointer only finds it. The delete after a close is deferred, so Closed clears the pointer
// at once and a Get() in between makes a new dialog.
WindowImportWaypoints* openDialog = nullptr;

// The window size the rectangles in CreateControls are drawn for: OK ends at 290 + 80 = 370 and
// 230 + 20 = 250, which leaves 20 to the right and bottom edges.
constexpr QSize DesignSize(390, 270);

} // namespace

WindowImportWaypoints& WindowImportWaypoints::Get()
{
    if (!openDialog) {
        // The pointer is set only when the constructor has returned, so Instance() still gives
        // null to code that runs while the list is being filled.
        openDialog = new WindowImportWaypoints(WindowMain::Instance());
        openDialog->show();
    }
    return *openDialog;
}

WindowImportWaypoints* WindowImportWaypoints::Instance()
{
    return openDialog;
}

WindowImportWaypoints::WindowImportWaypoints(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("WindowImportWaypoints"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Import Waypoints"));
    setModal(false);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(DesignSize);
    CreateControls();
    // Needs the combo box, so it comes after CreateControls.
    Shell::Guarded("WindowImportWaypoints.PopupMenu1.Open", [this] { PopupMenu1_Open(); });
    // Accepted, rejected (Cancel, Escape) or closed from its title bar or by the main window: it has closed.
    connect(this, &QDialog::finished, this, &WindowImportWaypoints::Closed);
    Game::Status::IsImportWaypointsOpen = true;
}

// Deleted without closing (with the main window at the end of the run): the flag goes, nothing is shown.
WindowImportWaypoints::~WindowImportWaypoints()
{
    // A newer dialog may already be open when the deferred delete of a closed one arrives; its
    // pointer must stay.
    if (openDialog == this)
        openDialog = nullptr;
    // After Closed the flag is already down, or belongs to a newer dialog, and is left alone.
    if (!closed_)
        Game::Status::IsImportWaypointsOpen = false;
}

void WindowImportWaypoints::CreateControls()
{
    auto* anchors = new AnchoredControls(this, DesignSize);
    const Qt::Edges leftTop = Qt::LeftEdge | Qt::TopEdge;
    const auto group = [&](const char* name, const char* caption, QRect design, Qt::Edges edges) {
        auto* box = new QGroupBox(QString::fromLatin1(caption), this);
        box->setObjectName(QString::fromLatin1(name));
        anchors->Place(box, design, edges);
        return box;
    };
    // Controls inside a group have window points in the design; they are kept from the group's corner.
    const QRect selectBox(20, 20, 350, 76), methodBox(20, 108, 350, 110);
    groupSelectUnit_ = group("GroupSelectUnit", "Select unit to copy", selectBox, leftTop);
    popup_ = new QComboBox(groupSelectUnit_);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    // The combo box's design point (40, 56) less the group's corner (20, 20) gives (20, 36) inside
    // the group.
    anchors->Place(popup_, QRect(40, 56, 310, 20).translated(-selectBox.topLeft()), leftTop);
    groupCopyMethod_ = group("GroupCopyMethod", "Select copy method", methodBox, leftTop | Qt::BottomEdge);
    // Disabling the group disables both radio buttons in it. As only their clicks enable OK, an
    // enabled OK means that a unit and a method were both chosen.
    groupCopyMethod_->setEnabled(false);
    const auto radio = [&](const char* name, const char* caption, QRect design) {
        auto* button = new QRadioButton(QString::fromLatin1(caption), groupCopyMethod_);
        button->setObjectName(QString::fromLatin1(name));
        anchors->Place(button, design.translated(-methodBox.topLeft()), leftTop);
        // The button is read when the click comes, so pushOk_ may be created further down.
        connect(button, &QRadioButton::clicked, this, [this] { pushOk_->setEnabled(true); });
        return button;
    };
    radioExact_ = radio("RadioButton1", "Use selected unit's exact waypoints.", QRect(40, 144, 310, 20));
    radioOffset_ = radio("RadioButton2", "Offset waypoints from selected unit's position.", QRect(40, 176, 310, 20));
    pushOk_ = new QPushButton(QStringLiteral("OK"), this);
    pushOk_->setObjectName(QStringLiteral("PushOk"));
    pushOk_->setDefault(true);
    pushOk_->setEnabled(false);
    anchors->Place(pushOk_, QRect(290, 230, 80, 20), Qt::RightEdge | Qt::BottomEdge);
    pushCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    pushCancel_->setObjectName(QStringLiteral("PushCancel"));
    // With auto-default on, Cancel would become the default button while it has the focus, and
    // Enter would press it instead of OK.
    pushCancel_->setAutoDefault(false);
    anchors->Place(pushCancel_, QRect(198, 230, 80, 20), Qt::RightEdge | Qt::BottomEdge);
    setTabOrder(popup_, radioExact_);
    setTabOrder(radioExact_, radioOffset_);
    setTabOrder(radioOffset_, pushCancel_);
    setTabOrder(pushCancel_, pushOk_);
    // The activated signal comes only from the user's choice, not from the index change that
    // adding the first row causes.
    connect(popup_, &QComboBox::activated, this, &WindowImportWaypoints::PopupMenu1_Change);
    connect(pushOk_, &QPushButton::clicked, this, &WindowImportWaypoints::PushOk_Action);
    connect(pushCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// The units as they are when the dialog opens; the list is not refreshed. The first row, empty, chooses none.
void WindowImportWaypoints::PopupMenu1_Open()
{
    // The data -1 is no index into units_. The unit rows carry their own: row 1 holds 0, row 2
    // holds 1.
    popup_->addItem(QString(), -1);
    const WindowWaypoints* editor = WindowWaypoints::Instance();
    const Game::Unit::MovableUnitPtr edited = editor ? editor->MoveUnit() : nullptr;
    Shell::Check(edited != nullptr, "no unit being edited");
    for (const Game::Unit::MovableUnitPtr& unit : Editors::ImportCandidates(*edited)) {
        // The size before the push is the index this unit is about to get, so the two lines must
        // keep their order.
        popup_->addItem(Game::Unit::UnitLine(*unit), int(units_.size()));
        // Kept as a weak pointer: the list does not keep a unit alive, and one that has gone shows
        // as expired when its row is chosen.
        units_.push_back(unit);
    }
}

void WindowImportWaypoints::PopupMenu1_Change(int row)
{
    Shell::Guarded("WindowImportWaypoints.PopupMenu1.Change", [&] {
        const int at = popup_->itemData(row).toInt();
        if (at < 0 || at >= int(units_.size()) || units_[std::size_t(at)].expired())
            return; // the empty row: what was chosen stays chosen
        copyUnit_ = units_[std::size_t(at)];
        groupCopyMethod_->setEnabled(true);
    });
}

void WindowImportWaypoints::PushOk_Action()
{
    Shell::Guarded("WindowImportWaypoints.PushOk.Action", [this] {
        WindowWaypoints* window = WindowWaypoints::Instance();
        // Holds the unit for the length of the copy. If it has gone this is null, nothing is
        // copied and the dialog still closes.
        const Game::Unit::MovableUnitPtr lender = CopyUnit();
        if (window && lender) {
            const bool offset = radioOffset_->isChecked();
            const char* where =
                offset ? "WindowImportWaypoints.CopyOffsetWaypoints" : "WindowImportWaypoints.CopyExactWaypoints";
            Shell::Guarded(where, [&] {
                if (!offset && !radioExact_->isChecked())
                    return;
                const Game::Unit::MovableUnitPtr edited = window->MoveUnit();
                Shell::Check(edited != nullptr, "no unit being edited");
                // Without a route in the result the edited unit keeps the one it has.
                if (auto route = Editors::ImportedRoute(*edited, *lender, offset))
                    window->Editor().ReplaceRoute(std::move(*route));
            });
        }
        // Emits finished, so Closed runs inside this call and the editor reappears with its route
        // already replaced.
        accept();
    });
}

void WindowImportWaypoints::Closed()
{
    // A second finished signal must not clear the pointer or flag of a newer dialog, nor bring the
    // editor to the front again.
    if (closed_)
        return;
    closed_ = true;
    if (openDialog == this)
        openDialog = nullptr;
    Game::Status::IsImportWaypointsOpen = false;
    // When the editor's own close is what closes this dialog, it has already cleared its instance
    // pointer, so nothing is shown again.
    if (WindowWaypoints* editor = WindowWaypoints::Instance(); editor && !editor->IsClosing()) {
        editor->show();
        editor->raise();
        editor->activateWindow();
    }
}
