/*
 * Shows the display colours in a two-column table and changes them in place. The items hold
 * captions only; SwatchDelegate asks Colors for the colour at each paint, so a changed colour
 * needs no more than a repaint through ShowColors. Mouse and keyboard input both reach PickColor
 * by way of eventFilter, and the chosen colour goes straight into the shared colour rows. OK calls
 * SaveControlOptions before it closes the window.
 */
#include "ui/dialogs/WindowCustomizeColor.h"

#include "app/ControlOptions.h"
#include "files/ColorPalette.h"
#include "shell/Failure.h"
#include "ui/ColorPicker.h"
#include "view/ColorRows.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

namespace Colors = Game::Display::Colors;

namespace {

constexpr int ColorColumn = 1;

// The colour column shows each row's colour as it is now, over the whole cell; the name column its caption, and
// the focus of the row the arrow keys reached. No cell is ever drawn selected.
class SwatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Cells of the colour column are filled here and do not reach the base class, so no text,
    // selection or focus frame covers a swatch. Where RowColor gives null the cell is left
    // unpainted.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        Shell::Guarded("WindowCustomizeColor.ListboxColors.CellBackgroundPaint", [&] {
            if (index.column() != ColorColumn) {
                QStyleOptionViewItem plain(option);
                // The option arrives const, so the flag is cleared in a copy. The focus flag stays
                // set, and that is what marks the current row for keyboard users.
                plain.state &= ~QStyle::State_Selected;
                QStyledItemDelegate::paint(painter, plain, index);
                return;
            }
            if (const Colors::Color* color = Colors::RowColor(index.row()))
                painter->fillRect(option.rect, color->Opaque().ToQColor());
        });
    }
};
} // namespace

WindowCustomizeColor::WindowCustomizeColor()
    : OptionsWindow(QStringLiteral("WindowCustomizeColor"), QStringLiteral("Customize Colors"))
{
    list_ = new QTableWidget(0, 2, this);
    list_->setObjectName(QStringLiteral("ListboxColors"));
    list_->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Color")});
    list_->verticalHeader()->hide();
    // Rows as high as their text needs, so a good part of the list shows at once.
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The floor of 20 matters for small fonts: a font height of 13 gives 19 and is raised to 20,
    // while a height of 18 gives 24.
    list_->verticalHeader()->setDefaultSectionSize(std::max(20, list_->fontMetrics().height() + 6));
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list_->horizontalHeader()->setSectionsClickable(false);
    list_->setColumnWidth(0, 150);
    list_->setColumnWidth(1, 92);
    // Table row numbers double as colour row numbers in the delegate, the event filter and
    // PickColor, so sorting would pair captions with the wrong swatches.
    list_->setSortingEnabled(false);
    list_->setShowGrid(true);
    // This stops selection but not the movement of the current index, which the arrow keys still
    // change and eventFilter reads for Enter and Space.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setDragEnabled(false);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setItemDelegate(new SwatchDelegate(list_));
    // An item view receives mouse events on its viewport and key events on itself, so the filter
    // has to be installed on both.
    list_->viewport()->installEventFilter(this);
    list_->installEventFilter(this); // Enter and Space, for the keyboard
    // Room for both columns and the scroll bar, whatever the style's frame.
    list_->setFixedSize(150 + 92 + list_->verticalScrollBar()->sizeHint().width() + 2 * list_->frameWidth(), 231);
    Fill();

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("PushOk"));
    ok_->setDefault(true);
    reset_ = new QPushButton(QStringLiteral("Reset Default Colors"), this);
    reset_->setObjectName(QStringLiteral("PushReset"));
    load_ = new QPushButton(QStringLiteral("Load Palette"), this);
    load_->setObjectName(QStringLiteral("PushLoad"));
    save_ = new QPushButton(QStringLiteral("Save Palette"), this);
    save_->setObjectName(QStringLiteral("PushSave"));
    for (QPushButton* b : {reset_, load_, save_})
        b->setAutoDefault(false);

    connect(ok_, &QPushButton::clicked, this, [this] {
        App::SaveControlOptions();
        close();
    });
    // Resetting, like loading a palette below, changes colours without touching the table's items.
    // The view gets no signal from that, so the repaint has to be requested.
    connect(reset_, &QPushButton::clicked, this, [this] {
        Colors::ResetToDefaults();
        ShowColors();
    });
    connect(load_, &QPushButton::clicked, this, [this] {
        Game::File::Palette::LoadChosenPalette();
        ShowColors();
    });
    connect(save_, &QPushButton::clicked, this, [] { Game::File::Palette::SaveChosenPalette(); });

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    grid->addWidget(list_, 0, 0, 1, 2);
    grid->addWidget(load_, 1, 0);
    grid->addWidget(save_, 1, 1);
    grid->addWidget(reset_, 2, 0);
    grid->addWidget(ok_, 2, 1, Qt::AlignRight);
    // The tab chain goes from the list to OK first and then to Reset, Load and Save, although OK
    // sits last in the grid.
    setTabOrder(list_, ok_);
    setTabOrder(ok_, reset_);
    setTabOrder(reset_, load_);
    setTabOrder(load_, save_);
    FixSize(QSize(282, 339));
}

// Captions are read once, here. The colour cells get empty items, since the delegate supplies
// their whole look.
void WindowCustomizeColor::Fill()
{
    Shell::Guarded("WindowCustomizeColor.ListboxColors.Open", [this] {
        for (int row = 0; row < Colors::RowCount; ++row) {
            list_->insertRow(row);
            list_->setItem(row, 0, new QTableWidgetItem(Colors::RowCaption(row)));
            list_->setItem(row, 1, new QTableWidgetItem());
        }
    });
}

// A press on a swatch is taken; its release opens the picker of the row under the release point, whichever
// column that is. Presses elsewhere go to the list as usual.
bool WindowCustomizeColor::eventFilter(QObject* watched, QEvent* event)
{
    // Without a mouse: the arrow keys reach a row, and Enter or Space opens its picker.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true consumes
        // the key, so it does not travel on to the default OK button; with no current row it takes
        // its usual path.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && list_->currentIndex().isValid()) {
            PickColor(list_->currentIndex().row());
            return true;
        }
    }
    if (watched != list_->viewport())
        return OptionsWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        return Shell::Guarded("WindowCustomizeColor.ListboxColors.MouseDown", [&] {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QModelIndex at = list_->indexAt(mouse->position().toPoint());
            // Set anew on each press, so a press with another button or on a caption also clears
            // an earlier one. When true, the press is kept from the list and the current row does
            // not move.
            pressTaken_ = mouse->button() == Qt::LeftButton && at.isValid() && at.column() == ColorColumn;
            return pressTaken_;
        });
    }
    if (event->type() == QEvent::MouseButtonRelease && pressTaken_) {
        // Cleared before the picker opens, so the flag does not outlast its release. A press on
        // the swatch of row 3 released over the caption of row 5 opens the picker for row 5;
        // released below the last row it opens none, but is still consumed.
        pressTaken_ = false;
        const QModelIndex at = list_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.isValid())
            PickColor(at.row());
        return true;
    }
    return OptionsWindow::eventFilter(watched, event);
}

void WindowCustomizeColor::PickColor(int row)
{
    Shell::Guarded("WindowCustomizeColor.ListboxColors.MouseUp", [&] {
        const Colors::Color* current = Colors::RowColor(row);
        // Stands before the dereference because RowColor can return null, a case the delegate
        // allows for as well.
        Shell::Check(current != nullptr, "no colour row under the pointer");
        if (const auto chosen = ChooseColor(this, current->ToQColor(), Colors::RowPrompt(row)))
            Colors::SetRowColor(row, Colors::Color::FromQColor(*chosen));
        ShowColors();
    });
}

void WindowCustomizeColor::ShowColors()
{
    // The cells are drawn on the viewport, so the update goes there and not to the table, which is
    // the frame around it.
    list_->viewport()->update();
}
