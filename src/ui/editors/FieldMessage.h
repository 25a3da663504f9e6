// A note beside a field or a list cell saying why a typed text was refused. It stands over the window's other
// controls just below the field or the cell (above it where the window ends), or to its right where the caller
// asks, takes neither the focus nor the mouse, and goes when the user types into the field again or the next note
// takes its place: a window shows one note at a time.
// It stands only while its field shows: a page turned away takes it along and brings it back on its return. A note
// told while the user is still in the field may go instead once he moves on from it.
#pragma once

#include <QLabel>
#include <QPointer>

class QAbstractItemView;
class QModelIndex;

// How a note stands beside its field.
struct NoteManner {
    // To the right of the area, at its top; below it where the window has no room there.
    bool toTheRight = false;
    // Gone once the user moves on from the field: the focus goes to another control of its window, its page
    // turns away, or a click lands elsewhere. Otherwise it waits through a page turned away for its return.
    bool goesWhenLeft = false;
};

class FieldMessage : public QLabel {
    Q_OBJECT
public:
    using Manner = NoteManner;

    FieldMessage();

    // Shows the text beside the field, in the field's window, once the field shows: beside the area of the field
    // given in its own coordinates (a cell of a list), or beside the whole field.
    void ShowBeside(QWidget* field, const QString& text, const QRect& area = {}, Manner manner = {});
    // The same with the window's note, made on its first use.
    static void Tell(QPointer<FieldMessage>& note, QWidget* field, const QString& text, const QRect& area = {},
                     Manner manner = {});
    // Where a cell of a list stands in the list's own coordinates, as ShowBeside takes an area.
    static QRect CellArea(const QAbstractItemView& list, const QModelIndex& cell);
    // The field the note stands beside; nullptr once hidden.
    QWidget* Field() const { return isVisible() ? field_.data() : nullptr; }
    // Gone for good: neither shown nor waiting for its field.
    void Dismiss();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    // Whether the widget is the field or lies within it (a list's cell editor).
    bool IsOfField(const QObject* watched) const;
    // Whether the event moves the user on from the field, for a note that goes then.
    bool IsMovingOn(const QObject* watched, const QEvent* event) const;
    QPointer<QWidget> field_;
    QRect area_; // within the field; empty for the whole field
    Manner manner_;
    bool waiting_ = false; // hidden with its field, to show again with it
};
