// A cell that writes at each keystroke, so the map follows the typing. What the cell stands for when the typing
// begins is kept: a text that stands for nothing leaves the last value taken while the typing goes on, and when
// the typing ends on such a text the value from before the typing comes back, whatever was taken on the way. A
// prefix of a refused number ("123,456" of "12345678") never stays. The text the cell showed when the typing
// began stands for the value it held then, not for what that text reads as: typed back, it puts that value back
// (a rounded "3.14" of 3.14159 leaves 3.14159), so a cell left as it opened changes nothing. A typing that ends
// on the value it began with, however it got there, marks nothing either: its marks on the way are taken back.
#pragma once

#include "model/Edits.h"

#include <QString>

namespace Editors {

class LiveTyping {
public:
    virtual ~LiveTyping() = default;

    // A change of the text: stored when it stands for a value, its refusal kept when it does not. True when the
    // store wrote.
    bool Type(const QString& text);
    // Why the last text stands for nothing; empty while it stands for a value, and before any typing.
    const QString& Refusal() const { return refusal_; }
    // The typing ends: after a refused last text the value from before the typing is put back. True when that
    // wrote; the refusal stays to be told. Ending it again does nothing.
    bool Finish();

protected:
    // `opened`: the text the cell showed when the typing began.
    explicit LiveTyping(QString opened) : opened_(std::move(opened)) {}

    // What a store did: whether it wrote, or why the text stands for nothing.
    struct Outcome {
        bool wrote = false;
        QString refusal;
    };
    virtual Outcome Store(const QString& text) = 0;
    // Puts back the value held before the typing; true when that wrote.
    virtual bool Restore() = 0;

private:
    QString opened_;
    QString refusal_;
    bool atOpened_ = true; // the last text typed was the one the cell opened with
    bool finished_ = false;
    Game::TypingMarks marks_;
};

} // namespace Editors
