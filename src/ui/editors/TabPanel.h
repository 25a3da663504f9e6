// The tab control of the unit editors: a strip of tabs over pages that each cover the whole control, so a panel
// is placed on its page at its window coordinates, the strip included, as the editors' design gives them (a list
// panel starts right under the tabs). Only the current page shows. Ctrl+Tab and Ctrl+PageDown turn to the next
// page, Ctrl+Shift+Tab and Ctrl+PageUp to the one before, as in any tab control, whichever control of the window
// has the focus: they are the window's shortcuts, so no pop-up or list takes them as its own keys first.
#pragma once

#include <QWidget>
#include <vector>

class QTabBar;

class TabPanel : public QWidget {
    Q_OBJECT
public:
    explicit TabPanel(QWidget* parent = nullptr);

    // A new page under a new tab; returns the page.
    QWidget* AddPage(const QString& caption);
    QWidget* Page(int index) const;
    int Count() const { return int(pages_.size()); }
    int CurrentIndex() const;
    void SetCurrentIndex(int index);
    QTabBar* TabBar() const { return bar_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPage(int index);
    // Turns by one page forward (1) or back (-1), from the last to the first and back.
    void Step(int by);
    // The frame drawn round the pages, below the strip.
    QRect PaneRect() const;

    QTabBar* bar_ = nullptr;
    std::vector<QWidget*> pages_;
};
