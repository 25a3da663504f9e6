// The tab control of the unit editors: a strip of tabs over pages that each cover the whole control, so a panel
// is placed on its page at its window coordinates, the strip included, as the editors' design gives them (a list
// panel starts right under the tabs). Only the current page shows; Ctrl+Tab and Ctrl+Shift+Tab step through the
// pages as in any tab control.
#pragma once

#include <QWidget>
#include <vector>

class QKeyEvent;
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
    // Steps to the next page for Ctrl+Tab, to the one before for Ctrl+Shift+Tab; true when the key was one of
    // them. The window hands it the keys its own controls outside the pages leave.
    bool StepByKey(const QKeyEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowPage(int index);
    // The frame drawn round the pages, below the strip.
    QRect PaneRect() const;

    QTabBar* bar_ = nullptr;
    std::vector<QWidget*> pages_;
};
