// The help window: the eleven topics down the left and the page of the one clicked beside them. Links between the
// pages stay in the window; links out of the program open in the desktop's browser. Its frame is kept for the
// run (Game::HelpWindowBounds) and brought back onto an available screen when it opens.
#pragma once

#include "ui/dialogs/SingleWindow.h"

#include <QWidget>

class QListWidget;
class QTextBrowser;
namespace Ui {
class FramePlacement;
}

class WindowHelp : public QWidget, public SingleWindow<WindowHelp> {
    Q_OBJECT
public:
    QListWidget* ListboxMenu() const { return list_; }
    QTextBrowser* HTMLViewer1() const { return viewer_; }

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class SingleWindow<WindowHelp>;
    WindowHelp();
    void Open();
    // Loads the page of a row clicked, or chosen with Enter; a failure is logged as "Exception in Help Window".
    void LoadTopic(int row);
    void StoreBounds();

    QListWidget* list_;
    QTextBrowser* viewer_;
    Ui::FramePlacement* placement_ = nullptr;
};
