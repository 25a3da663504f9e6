#include "ui/dialogs/WindowHelp.h"

#include "shell/App.h"
#include "shell/HelpPages.h"
#include "shell/SaveFile.h"
#include "shell/WindowSettings.h"
#include "ui/ScreenAreas.h"
#include "ui/main/WindowMain.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>
#include <QUrl>

WindowHelp::WindowHelp()
    : QWidget(WindowMain::Instance(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      list_(new QListWidget(this)), viewer_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("WindowHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(500, 600);

    list_->setObjectName(QStringLiteral("ListboxMenu"));
    list_->setFixedWidth(200);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll bar only when the topics do not fit, so the longest caption has the width.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setDragEnabled(false);
    list_->addItems(Shell::HelpPages::Captions());
    for (int row = 0; row < list_->count(); ++row)
        list_->item(row)->setToolTip(list_->item(row)->text());
    connect(list_, &QListWidget::clicked, this, [this](const QModelIndex& index) { LoadTopic(index.row()); });
    // Enter on the row the arrow keys reached reads it too, so the pages can be read without a mouse; moving the
    // selection alone loads nothing.
    connect(list_, &QListWidget::activated, this, [this](const QModelIndex& index) { LoadTopic(index.row()); });

    // Pages link to each other by file name, which the viewer follows itself; a link to the web goes to the
    // desktop's browser rather than into a viewer that cannot show it.
    viewer_->setObjectName(QStringLiteral("HTMLViewer1"));
    viewer_->setOpenLinks(true);
    viewer_->setOpenExternalLinks(true);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(list_);
    row->addWidget(viewer_, 1);
    Open();
    // The list takes its first row as current when it gets the focus: that row shows its page from the start, not
    // a highlighted topic beside an empty viewer.
    list_->setCurrentRow(0);
    LoadTopic(0);
}

// The stored frame, kept on a screen that is there now: a screen unplugged since leaves no window out of reach.
void WindowHelp::Open()
{
    placement_ = new Ui::FramePlacement(*this, Game::HelpWindowBounds, minimumSize());
}

void WindowHelp::LoadTopic(int row)
{
    try {
        const QString page = Shell::HelpPages::PagePath(row);
        if (page.isEmpty())
            return;
        QFile file(page);
        Shell::OpenRegularFile(file); // a folder or a pipe under a page's name is no page
        viewer_->setSource(QUrl::fromLocalFile(page));
    } catch (...) {
        App::SaveErrorLog(QStringLiteral("Exception in Help Window"));
    }
}

void WindowHelp::StoreBounds()
{
    if (isVisible() && placement_)
        Game::HelpWindowBounds = QRectF(placement_->NormalFrame());
}

void WindowHelp::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    StoreBounds();
}

void WindowHelp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    StoreBounds();
}

void WindowHelp::closeEvent(QCloseEvent* event)
{
    StoreBounds();
    event->accept();
}
