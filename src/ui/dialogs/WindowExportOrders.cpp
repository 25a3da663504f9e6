/*
 * Puts a window on export_, which holds the player name, the picker lines, the listed units and
 * the chosen rows. Clicks and picker changes go to it through Run, after which Show redraws the
 * picker, the list and the buttons from its state; typing a name writes to it directly, without a
 * redraw. An accepted OK, Cancel, Escape and a change of scenario all end in closeEvent, where
 * cancelOnClose_ decides whether export_.Cancel runs before export_.Close.
 */
#include "ui/dialogs/WindowExportOrders.h"

#include "shell/Changes.h"
#include "shell/Failure.h"
#include "shell/WindowMainLink.h"
#include "ui/TitleBars.h"
#include "ui/dialogs/DialogSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// Reads the texts back so that Show can compare them with the wanted rows; an empty box gives an
// empty list.
QStringList Rows(const QComboBox& box)
{
    QStringList rows;
    for (int i = 0; i < box.count(); ++i)
        rows << box.itemText(i);
    return rows;
}

} // namespace

WindowExportOrders::WindowExportOrders() : QDialog(Ui::MainWindow())
{
    Ui::SetTitleBar(*this, Ui::TitleButtons::None);
    setObjectName(QStringLiteral("WindowExportOrders"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Export Movement Orders"));
    // Positions are absolute with a margin of 20: the list ends at 416 of 436 across and the
    // buttons at 343 of 363 down, so a moved or larger control needs a matching size here.
    setFixedSize(436, 363);

    auto* label = new QLabel(QStringLiteral("Player Name"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(20, 21, 100, 20);
    label->setAlignment(Qt::AlignCenter);
    textPlayerName_ = new QLineEdit(this);
    textPlayerName_->setObjectName(QStringLiteral("TextPlayerName"));
    textPlayerName_->setGeometry(132, 20, 284, 22);

    listboxUnits_ = new QTableWidget(0, 1, this);
    listboxUnits_->setObjectName(QStringLiteral("ListboxUnits"));
    listboxUnits_->setGeometry(20, 53, 396, 222);
    listboxUnits_->setHorizontalHeaderLabels({QStringLiteral("Units under your control")});
    listboxUnits_->horizontalHeader()->setStretchLastSection(true);
    listboxUnits_->horizontalHeader()->setSectionsClickable(false); // never sorted: the rows keep their order
    listboxUnits_->verticalHeader()->hide();
    listboxUnits_->setShowGrid(true);
    listboxUnits_->setGridStyle(Qt::SolidLine);
    listboxUnits_->setSelectionMode(QAbstractItemView::SingleSelection);
    listboxUnits_->setSelectionBehavior(QAbstractItemView::SelectRows);
    listboxUnits_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listboxUnits_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listboxUnits_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The list takes the focus by click only, which keeps it out of the tab chain; the order array
    // below leaves it out too.
    listboxUnits_->setFocusPolicy(Qt::ClickFocus);
    listboxUnits_->viewport()->installEventFilter(this);

    popupUnitSelect_ = new QComboBox(this);
    popupUnitSelect_->setObjectName(QStringLiteral("PopupUnitSelect"));
    popupUnitSelect_->setGeometry(20, 287, 396, 22);
    pushAdd_ = Ui::Button("PushAdd", QStringLiteral("Add Unit"), this, {20, 321, 100, 22});
    pushRemove_ = Ui::Button("PushRemove", QStringLiteral("Remove Unit"), this, {132, 321, 100, 22});
    pushCancel_ = Ui::Button("PushCancel", QStringLiteral("Cancel"), this, {244, 321, 80, 22});
    pushOk_ = Ui::Button("PushOk", QStringLiteral("OK"), this, {336, 321, 80, 22});
    pushOk_->setDefault(true);
    QWidget* order[] = {textPlayerName_, popupUnitSelect_, pushAdd_, pushRemove_, pushCancel_, pushOk_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Run also calls Show, so the picker, the list and the buttons have their first content before
    // any handler is connected.
    Run("WindowExportOrders.Open", [this] { export_.Open(); });
    {
        const QSignalBlocker quiet(textPlayerName_);
        textPlayerName_->setText(export_.PlayerName());
    }
    connect(textPlayerName_, &QLineEdit::textChanged, this,
            [this](const QString& text) { export_.SetPlayerName(text); });
    connect(popupUnitSelect_, &QComboBox::currentIndexChanged, this, [this](int row) {
        Run("WindowExportOrders.PopupUnitSelect.Change", [&] { export_.ChoosePickerRow(row); });
    });
    connect(listboxUnits_, &QTableWidget::cellClicked, this, [this](int row, int) {
        Run("WindowExportOrders.ListboxUnits.CellClick", [&] { export_.ClickListRow(row); });
    });
    connect(pushAdd_, &QPushButton::clicked, this,
            [this] { Run("WindowExportOrders.PushAdd.Action", [&] { export_.Add(); }); });
    connect(pushRemove_, &QPushButton::clicked, this,
            [this] { Run("WindowExportOrders.PushRemove.Action", [&] { export_.Remove(); }); });
    connect(pushOk_, &QPushButton::clicked, this, &WindowExportOrders::PushOk_Action);
    connect(pushCancel_, &QPushButton::clicked, this, &WindowExportOrders::PushCancel_Action);
    // Its picker lists the units of the side file it opened on: another file loaded (Update Current Scenario,
    // or the other side's) or the scenario quit takes them away, and the dialog goes with them, writing nothing.
    using Shell::Changes;
    for (auto signal : {&Changes::ScenarioReset, &Changes::ScenarioLoaded})
        connect(&Changes::Get(), signal, this, [this] {
            // Has to come before close, since closeEvent tests it; left set, it would run
            // export_.Cancel for a scenario that is no longer the one opened on.
            cancelOnClose_ = false;
            close();
        });
}

// The redraw follows the event, so the widgets show the state it left behind. An event that throws
// skips Show, and the widgets keep what they had.
template <class Event> void WindowExportOrders::Run(const char* where, Event&& event)
{
    Shell::Guarded(where, [&] {
        event();
        Show();
    });
}

void WindowExportOrders::Show()
{
    // The prompt takes row 0 and the units start at 1: two picker lines make three rows. PickerRow
    // and ChoosePickerRow use these box rows, prompt counted.
    const QStringList picker = QStringList{Game::File::OrdersExport::PickerPrompt} + export_.PickerLines();
    {
        // Refilling the box or setting its row would emit currentIndexChanged, whose handler goes
        // through Run back to Show; the blocker breaks that circle.
        const QSignalBlocker quiet(popupUnitSelect_);
        if (Rows(*popupUnitSelect_) != picker) {
            popupUnitSelect_->clear();
            popupUnitSelect_->addItems(picker);
        }
        popupUnitSelect_->setCurrentIndex(export_.PickerRow());
    }
    const QStringList& lines = export_.ListLines();
    // Shrinking deletes the items of surplus rows, and growing adds rows without items, so the
    // loop makes only what is lacking: from 2 lines to 4, two items are reused and two created.
    // The table owns each item passed to setItem.
    listboxUnits_->setRowCount(int(lines.size()));
    for (int row = 0; row < lines.size(); ++row) {
        QTableWidgetItem* item = listboxUnits_->item(row, 0);
        if (!item) {
            item = new QTableWidgetItem();
            listboxUnits_->setItem(row, 0, item);
        }
        item->setText(lines.at(row));
    }
    // A negative ListRow means that no row is chosen, so the old selection has to be cleared and
    // not just replaced. Selecting from code does not emit cellClicked, so no blocker is needed.
    listboxUnits_->clearSelection();
    if (export_.ListRow() >= 0)
        listboxUnits_->selectRow(export_.ListRow());
    pushAdd_->setEnabled(export_.CanAdd());
    pushRemove_->setEnabled(export_.CanRemove());
}

// An optional without a value closes the dialog; one holding a text, even an empty text, keeps it
// open with its entries.
void WindowExportOrders::PushOk_Action()
{
    const std::optional<QString> refused =
        Shell::Guarded("WindowExportOrders.PushOk.Action", [this] { return export_.Ok(); });
    if (refused) {
        // An empty reason: the user kept the orders file there, and may give another name.
        if (!refused->isEmpty())
            Shell::WindowMain().ShowMessage(*refused);
        return;
    }
    // Cleared only past the refusal branch, so after a refused OK a later Cancel still runs
    // export_.Cancel.
    cancelOnClose_ = false;
    close();
}

// The close runs what Cancel does.
void WindowExportOrders::PushCancel_Action()
{
    close();
}

// QDialog turns Escape into a call of reject. Sending it the way of the Cancel button takes it to
// closeEvent, where the work of cancelling is done.
void WindowExportOrders::reject()
{
    PushCancel_Action();
}

bool WindowExportOrders::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == listboxUnits_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // rowAt gives -1 for the empty space below the last row. A press there is reported to
        // export_, while one on a row is left to cellClicked; the event itself goes on to the base
        // class in both cases.
        if (listboxUnits_->rowAt(press->position().toPoint().y()) < 0)
            Run("WindowExportOrders.ListboxUnits.MouseDown", [&] { export_.PressOffListRows(); });
    }
    return QDialog::eventFilter(watched, event);
}

// A close through the window's frame, which a window manager may offer though the window asks for no close box, is
// its Cancel; the main window's closing every window at shut-down saves nothing.
void WindowExportOrders::closeEvent(QCloseEvent* event)
{
    if (cancelOnClose_ && !Ui::IsQuitting())
        Shell::Guarded("WindowExportOrders.PushCancel.Action", [this] { export_.Cancel(); });
    // Runs on each pass through here, after Cancel where that applies, and also when the
    // application is quitting.
    export_.Close();
    // The base closeEvent is not called, because QDialog's version would come back to reject and
    // so to another close.
    event->accept();
}
