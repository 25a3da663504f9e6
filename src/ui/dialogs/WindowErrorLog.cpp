#include "ui/dialogs/WindowErrorLog.h"

#include "shell/App.h"
#include "shell/Failure.h"

#include <QApplication>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {
WindowErrorLog* openWindow = nullptr;

QWidget* MainWindowOrNull()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("WindowMain"))
            return w;
    }
    return nullptr;
}
} // namespace

WindowErrorLog& WindowErrorLog::Get()
{
    if (!openWindow) {
        openWindow = new WindowErrorLog(MainWindowOrNull());
        openWindow->show();
    }
    return *openWindow;
}

WindowErrorLog* WindowErrorLog::Open()
{
    return openWindow;
}

// A tool window stays above the main window it belongs to.
WindowErrorLog::WindowErrorLog(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      listbox_(new QListView(this)), lines_(new QStringListModel(this))
{
    setObjectName(QStringLiteral("WindowErrorLog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Application Log"));
    resize(300, 400);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(listbox_);
    listbox_->setObjectName(QStringLiteral("Listbox1"));
    // A log of hundreds of thousands of lines shows at once: the view asks the model only for the rows in sight,
    // every row one line of the same height.
    listbox_->setModel(lines_);
    listbox_->setUniformItemSizes(true);
    listbox_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listbox_->setSelectionMode(QAbstractItemView::SingleSelection);
    listbox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Shell::Guarded("WindowErrorLog.Listbox1.Open", [this] { Fill(); });
}

WindowErrorLog::~WindowErrorLog()
{
    if (openWindow == this)
        openWindow = nullptr;
}

void WindowErrorLog::Fill()
{
    // The lines are copied under the log's lock, so a worker thread logging meanwhile cannot tear the list.
    lines_->setStringList(App::ErrorLog());
}

void WindowErrorLog::UpdateErrorLog()
{
    Shell::Guarded("WindowErrorLog.UpdateErrorLog", [this] { Fill(); });
}

QStringList WindowErrorLog::Rows() const
{
    return lines_->stringList();
}
