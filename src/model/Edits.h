// Every change to the scenario in memory goes through here: it marks the scenario unsaved and announces what
// changed, so no window has to remember both. Only the savers and the loader set the saved flag again, and a
// typing that put back all it wrote takes back the marks it alone made (TypingMarks).
#pragma once

#include "model/Game.h"

#include <cstdint>

namespace Game {

// An edit of one unit (its fields, waypoints, perceptions, bearings, arcs) or of a new one.
void MarkEdited(const UnitPtr& unit);
// An edit of scenario-wide state (formations, turns, imported orders, several units at once).
void MarkEdited();
// A unit was deleted or shown as sunk.
void MarkDeleted(const UnitPtr& unit);

// How many marks the three above have made since the program started.
std::uint64_t MarksMade();

// The marks of a typing that writes at each keystroke and may end on the value it began with (a cell's text
// typed over with the same text). Its edits run through it; when it ends with all of them taken back, and
// nothing else was marked or saved meanwhile, the scenario is as saved as it was when the typing began: nothing
// of it changed.
class TypingMarks {
public:
    TypingMarks();

    // Runs one of the typing's own edits, counting the marks it makes, whether it returns or throws.
    template <class Edit> decltype(auto) Run(Edit&& edit)
    {
        NoteSaves();
        const Counting counting(*this);
        return edit();
    }
    // The typing ends with its value as it began.
    void TakenBack();

private:
    class Counting {
    public:
        explicit Counting(TypingMarks& marks) : marks_(marks), before_(MarksMade()) {}
        ~Counting() { marks_.own_ += MarksMade() - before_; }
        Counting(const Counting&) = delete;
        Counting& operator=(const Counting&) = delete;

    private:
        TypingMarks& marks_;
        std::uint64_t before_;
    };
    // A scenario saved (or loaded) after the typing's first mark holds a value typed on the way.
    void NoteSaves();

    bool wasSaved_;
    std::uint64_t start_;
    std::uint64_t own_ = 0;
    bool savedSince_ = false;
};

} // namespace Game
