/*
 * Base for non-modal option windows that delete themselves on close. Escape goes through reject to
 * close, so closeEvent is where focus returns to the main window.
 */
#include "ui/dialogs/OptionsWindow.h"

#include "shell/Failure.h"
#include "ui/TitleBars.h"
#include "ui/main/WindowMain.h"

#include <QCloseEvent>
#include <QLayout>

OptionsWindow::OptionsWindow(const QString& name, const QString& title) : QDialog(WindowMain::Instance())
{
    Ui::SetTitleBar(*this, Ui::TitleButtons::None);
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(title);
}

void OptionsWindow::FixSize(QSize designed)
{
    // The layout must be installed by now, since it is used without a check; activating it brings
    // the size hint up to date.
    layout()->activate();
    setFixedSize(sizeHint().expandedTo(designed));
}

void OptionsWindow::closeEvent(QCloseEvent* event)
{
    // Held in a local so that the pointer passed to Guarded stays valid throughout the call.
    const QByteArray where = objectName().toLatin1() + ".CancelClose";
    Shell::Guarded(where.constData(), [] {
        WindowMain* main = WindowMain::Instance();
        if (main && !main->IsClosing()) {
            main->activateWindow();
            main->setFocus();
        }
    });
    event->accept();
}

void OptionsWindow::reject()
{
    close();
}
