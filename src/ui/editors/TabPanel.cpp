/*
 * Joins a tab bar with a stack of plain child widgets, kept in the order of their tabs, so that
 * one index serves both. The bar alone holds the current index: clicks, shortcuts and
 * SetCurrentIndex all change it there, and its currentChanged signal leads to ShowPage. The frame
 * is painted by hand from the bar's geometry, since bar and pages are separate children.
 */
#include "ui/editors/TabPanel.h"

#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

TabPanel::TabPanel(QWidget* parent) : QWidget(parent)
{
    bar_ = new QTabBar(this);
    bar_->setObjectName(QStringLiteral("TabBar"));
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->move(2, 0);
    connect(bar_, &QTabBar::currentChanged, this, &TabPanel::ShowPage);
    const auto turn = [this](QList<QKeySequence> keys, int by) {
        auto* shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, by] { Step(by); });
    };
    turn({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    // Shift+Tab arrives as Backtab.
    turn({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         -1);
}

QWidget* TabPanel::AddPage(const QString& caption)
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("Page%1").arg(pages_.size() + 1));
    // The page takes the size the panel has now; resizeEvent keeps it in step later.
    page->setGeometry(rect());
    pages_.push_back(page);
    // The first tab added becomes current, and its page shows before the vector holds it: show it again now.
    bar_->addTab(caption);
    bar_->resize(bar_->sizeHint());
    // A new child is stacked above its siblings, and the page covers the whole panel, so without
    // this it would lie over the tabs.
    bar_->raise();
    ShowPage(bar_->currentIndex());
    return page;
}

QWidget* TabPanel::Page(int index) const
{
    return index >= 0 && index < Count() ? pages_[std::size_t(index)] : nullptr;
}

int TabPanel::CurrentIndex() const
{
    return bar_->currentIndex();
}

void TabPanel::SetCurrentIndex(int index)
{
    bar_->setCurrentIndex(index);
}

void TabPanel::ShowPage(int index)
{
    for (int i = 0; i < Count(); ++i)
        pages_[std::size_t(i)]->setVisible(i == index);
}

QRect TabPanel::PaneRect() const
{
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, bar_);
    // QRect's bottom is the last row inside, hence the + 1: a bar 24 high at 0 has its bottom at
    // 23, and with an overlap of 2 the pane starts at 22.
    const int top = std::max(0, bar_->geometry().bottom() + 1 - overlap);
    return QRect(0, top, width(), height() - top);
}

void TabPanel::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = PaneRect();
    frame.shape = bar_->shape();
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    frame.tabBarSize = bar_->size();
    frame.tabBarRect = bar_->geometry();
    // tabRect is in the bar's coordinates; the frame is painted in the panel's.
    frame.selectedTabRect = bar_->tabRect(bar_->currentIndex()).translated(bar_->pos());
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (QWidget* page : pages_)
        page->setGeometry(rect());
}

void TabPanel::Step(int by)
{
    // Adding Count keeps the sum from going negative: of three pages, -1 from page 0 gives (0 - 1
    // + 3) % 3 = 2. The test also keeps an empty panel from dividing by zero.
    if (Count() > 1)
        SetCurrentIndex((CurrentIndex() + by + Count()) % Count());
}
