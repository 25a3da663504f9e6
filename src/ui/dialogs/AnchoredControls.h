// Controls placed where a window's design puts them, that keep their distance to the window edges they are
// anchored to as the window is resized: anchored left and right a control stretches with the window, anchored
// right only it follows the right edge; the same for top and bottom. A control anchored to neither edge of a
// direction keeps its place from the left or the top.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

class AnchoredControls : public QObject {
public:
    // For the window's own controls; its size as designed is what the design rectangles are measured against.
    AnchoredControls(QWidget* window, QSize designSize);

    // Puts the control at its design rectangle (in its parent's coordinates) and keeps it anchored there.
    void Place(QWidget* control, const QRect& design, Qt::Edges anchors);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QPointer<QWidget> control;
        QRect design;
        Qt::Edges anchors;
    };
    void Apply(const Item& item) const;

    QWidget* window_;
    QSize designSize_;
    std::vector<Item> items_;
};
