#include "ui/dialogs/WindowWaypoints.h"

#include "editors/WaypointEditor.h"
#include "maps/MapExtent.h"
#include "model/Status.h"
#include "shell/Failure.h"
#include "ui/TitleBars.h"
#include "ui/dialogs/AnchoredControls.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/WaypointListView.h"
#include "ui/dialogs/WindowImportWaypoints.h"
#include "ui/editors/FieldMessage.h"
#include "ui/main/CanvasMap.h"
#include "ui/main/WindowMain.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace {

WindowWaypoints* openWindow = nullptr;

constexpr QSize DesignSize(974, 254);
constexpr int ColumnWidths[] = {150, 60, 60, 90, 85, 75, 90, 75, 75}; // the Arrive Time column takes the rest

// What a route of the unit can reach: its own points and the whole map.
QRectF RouteArea(const Game::Unit::CMovableUnit& unit)
{
    QPointF low = unit.Location, high = unit.Location;
    const auto take = [&](QPointF point) {
        low = QPointF(std::min(low.x(), point.x()), std::min(low.y(), point.y()));
        high = QPointF(std::max(high.x(), point.x()), std::max(high.y(), point.y()));
    };
    for (const Game::WayPoint::WayPointPtr& waypoint : unit.FutureWaypoints)
        if (waypoint)
            take(waypoint->Location);
    if (const std::optional<QRectF> map = Maps::MapExtent()) {
        take(map->topLeft());
        take(map->bottomRight());
    }
    return QRectF(low, high);
}

using Distance = Game::Unit::CMovableUnit::WaypointDistances;

} // namespace

WindowWaypoints* WindowWaypoints::Get()
{
    if (openWindow)
        return openWindow;
    auto unit = std::dynamic_pointer_cast<Game::Unit::CMovableUnit>(Game::Status::SelectedUnit);
    if (!unit) {
        Shell::LogException(QStringLiteral("WindowWaypoints.ListboxWaypoints.Open"));
        return nullptr;
    }
    openWindow = new WindowWaypoints(unit, WindowMain::Instance());
    openWindow->show();
    // The keyboard goes with the new window, so Enter presses its OK and not something of the main window.
    openWindow->raise();
    openWindow->activateWindow();
    return openWindow;
}

WindowWaypoints* WindowWaypoints::Instance()
{
    return openWindow;
}

FieldMessage* WindowWaypoints::Message() const
{
    return message_;
}

WindowWaypoints::WindowWaypoints(const Game::Unit::MovableUnitPtr& unit, QWidget* parent) : QDialog(parent)
{
    Ui::SetTitleBar(*this, Ui::TitleButtons::None);
    setObjectName(QStringLiteral("WindowWaypoints"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Waypoints"));
    setModal(false);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(DesignSize);
    anchors_ = new AnchoredControls(this, DesignSize);
    CreateControls();
    editor_ = new Editors::WaypointEditor(unit, this);
    listbox_->SetEditor(editor_);
    FitColumns(*unit);
    // The unit's own choice is shown, not made: it is no edit.
    QRadioButton* radios[] = {radioNmi_, radioYards_, radioMeters_};
    const auto chosen = std::size_t(unit->WaypointDistance);
    if (chosen < std::size(radios))
        radios[chosen]->setChecked(true);
    ConnectControls();
    FollowButtons();
}

// The editor goes first, while this window can still take what it announces on its way out.
WindowWaypoints::~WindowWaypoints()
{
    if (openWindow == this)
        openWindow = nullptr;
    disconnect(editor_, nullptr, this, nullptr);
    delete editor_;
}

Game::Unit::MovableUnitPtr WindowWaypoints::MoveUnit() const
{
    return editor_->MoveUnit();
}

void WindowWaypoints::FitColumns(const Game::Unit::CMovableUnit& unit)
{
    QHeaderView* header = listbox_->horizontalHeader();
    const QFontMetricsF metrics(listbox_->font());
    // A cell keeps a margin a side of its text, and a grid line.
    const int margins = 2 * (listbox_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, listbox_) + 1) + 1;
    const QRectF area = RouteArea(unit);
    int total = 0;
    for (int column = 0; column < Editors::WaypointColumnCount; ++column) {
        const int design = column < int(std::size(ColumnWidths)) ? ColumnWidths[column] : 0;
        const QString widest = Editors::WidestCell(column, area);
        const int cell = widest.isEmpty() ? 0 : int(std::ceil(metrics.horizontalAdvance(widest))) + margins;
        const int width = std::max({design, header->sectionSizeHint(column), cell});
        if (column < int(std::size(ColumnWidths)))
            listbox_->setColumnWidth(column, width);
        total += width;
    }
    // The last column takes the rest of the list: the window widens where the rest would cut it.
    const int shown =
        listbox_->width() - 2 * listbox_->frameWidth() - listbox_->verticalScrollBar()->sizeHint().width();
    if (total > shown)
        resize(width() + total - shown, height());
}

void WindowWaypoints::CreateControls()
{
    const auto button = [this](const char* name, const char* caption) {
        auto* push = new QPushButton(QString::fromLatin1(caption), this);
        push->setObjectName(QString::fromLatin1(name));
        push->setAutoDefault(false);
        return push;
    };
    const Qt::Edges leftTop = Qt::LeftEdge | Qt::TopEdge;
    listbox_ = new WaypointListView(this);
    listbox_->setObjectName(QStringLiteral("ListboxWaypoints"));
    listbox_->setToolTip(QStringLiteral("Reorder the waypoints by dragging the Arrive Time cell"));
    anchors_->Place(listbox_, QRect(20, 20, 934, 171), leftTop | Qt::RightEdge);
    pushOk_ = button("PushOK", "OK");
    pushOk_->setDefault(true);
    anchors_->Place(pushOk_, QRect(874, 212, 80, 22), Qt::RightEdge | Qt::BottomEdge);
    pushAdd_ = button("PushAddWP", "Add Waypoint");
    anchors_->Place(pushAdd_, QRect(20, 212, 120, 22), Qt::LeftEdge | Qt::BottomEdge);
    pushDelete_ = button("PushDeleteWP", "Delete Waypoint");
    anchors_->Place(pushDelete_, QRect(152, 212, 120, 22), Qt::LeftEdge | Qt::BottomEdge);
    pushDeleteAll_ = button("PushDeleteAllWP", "Delete All");
    anchors_->Place(pushDeleteAll_, QRect(284, 212, 120, 22), leftTop);
    groupDistance_ = new QGroupBox(QStringLiteral("Distance"), this);
    groupDistance_->setObjectName(QStringLiteral("GroupDistance"));
    const QRect group(416, 195, 254, 46);
    anchors_->Place(groupDistance_, group, leftTop);
    // The radio buttons' design places are window points; inside the group they are kept from its corner.
    const auto radio = [&](const char* name, const char* caption, QRect design) {
        auto* button = new QRadioButton(QString::fromLatin1(caption), groupDistance_);
        button->setObjectName(QString::fromLatin1(name));
        anchors_->Place(button, design.translated(-group.topLeft()), leftTop);
        return button;
    };
    radioNmi_ = radio("RadioNmi", "nmi", QRect(436, 211, 60, 20));
    radioYards_ = radio("RadioYards", "yards", QRect(508, 211, 60, 20));
    radioMeters_ = radio("RadioMeters", "meters", QRect(580, 211, 70, 20));
    pushImport_ = button("PushImport", "Import Waypoints");
    anchors_->Place(pushImport_, QRect(682, 212, 128, 20), leftTop);
    setTabOrder(listbox_, pushOk_);
    setTabOrder(pushOk_, pushAdd_);
    setTabOrder(pushAdd_, pushDelete_);
    setTabOrder(pushDelete_, pushDeleteAll_);
    setTabOrder(pushDeleteAll_, radioNmi_);
    setTabOrder(radioNmi_, radioYards_);
    setTabOrder(radioYards_, radioMeters_);
    setTabOrder(radioMeters_, pushImport_);
}

void WindowWaypoints::ConnectControls()
{
    QHeaderView* header = listbox_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setStretchLastSection(true);
    connect(pushOk_, &QPushButton::clicked, this, &WindowWaypoints::PushOK_Action);
    connect(pushAdd_, &QPushButton::clicked, editor_, &Editors::WaypointEditor::PushAddWP);
    connect(pushDelete_, &QPushButton::clicked, this, [this] { editor_->DeleteWaypoint(editor_->SelectedRow()); });
    connect(pushDeleteAll_, &QPushButton::clicked, editor_, &Editors::WaypointEditor::DeleteAllWaypoints);
    connect(pushImport_, &QPushButton::clicked, this, &WindowWaypoints::PushImport_Action);
    // Only the user's press is a choice; the opening's check mark is not.
    const std::pair<QRadioButton*, Distance> radios[] = {
        {radioNmi_, Distance::NauticalMiles}, {radioYards_, Distance::Yards}, {radioMeters_, Distance::Metres}};
    for (const auto& [radio, distance] : radios)
        connect(radio, &QRadioButton::clicked, this,
                [this, distance = distance] { editor_->ChooseDistance(distance); });
    connect(editor_, &Editors::WaypointEditor::ButtonsChanged, this, &WindowWaypoints::FollowButtons);
    connect(editor_, &Editors::WaypointEditor::AddingChanged, this, &WindowWaypoints::FollowAdding);
    connect(editor_, &Editors::WaypointEditor::Gone, this, [this] {
        gone_ = true;
        close();
    });
    connect(editor_, &Editors::WaypointEditor::Refused, this, &WindowWaypoints::ListboxWaypoints_Refused);
}

void WindowWaypoints::ListboxWaypoints_Refused(int row, int column, const QString& why)
{
    const QModelIndex cell = listbox_->model()->index(row, column);
    FieldMessage::Tell(message_, listbox_, why, FieldMessage::CellArea(*listbox_, cell));
}

void WindowWaypoints::FollowButtons()
{
    const Editors::WaypointEditor::Buttons& buttons = editor_->ButtonStates();
    pushAdd_->setEnabled(buttons.AddWaypoint);
    pushDelete_->setEnabled(buttons.DeleteWaypoint);
    pushDeleteAll_->setEnabled(buttons.DeleteAll);
    pushImport_->setEnabled(buttons.Import);
}

// While a waypoint waits for its place the pointer over the map is the four-way arrow; the map's press that
// places it gives the arrow back.
void WindowWaypoints::FollowAdding(bool adding)
{
    if (WindowMain* main = WindowMain::Instance())
        main->Canvas()->setCursor(adding ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

// The close runs what "OK" does.
void WindowWaypoints::PushOK_Action()
{
    close();
}

// The editor stays open behind the dialog, which shows it again when it closes.
void WindowWaypoints::PushImport_Action()
{
    WindowImportWaypoints& import = WindowImportWaypoints::Get();
    hide();
    // Hiding hands the keyboard to the main window: it belongs to the dialog, whose Escape is its Cancel.
    import.raise();
    import.activateWindow();
}

// A close through the window's frame, which a window manager may offer though the window asks for no close
// box, is its "OK": the route is left with no unit selected. The program's own closes, at shut-down and when the
// unit or the scenario went, are not.
void WindowWaypoints::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    // Gone at once, not when its deferred delete comes: the next opening makes a new editor.
    if (openWindow == this)
        openWindow = nullptr;
    // The main window closes this only once the program really ends; then it keeps the focus as it is.
    const bool quitting = Ui::IsQuitting();
    Shell::Guarded("WindowWaypoints.CancelClose", [this, quitting] {
        if (!quitting && !gone_)
            editor_->PushOK();
        if (WindowMain* main = WindowMain::Instance(); main && !quitting)
            main->activateWindow();
    });
    if (WindowImportWaypoints* import = WindowImportWaypoints::Instance())
        import->close();
    editor_->Close();
    event->accept();
}

void WindowWaypoints::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // no button answers Escape
        return;
    }
    QDialog::keyPressEvent(event);
}
