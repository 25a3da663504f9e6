// Failures inside the unit painters. A painter that fails logs "Exception at <name>" and returns; a failure that
// comes back on every repaint is logged once, and again only after a repaint in which it did not happen.
#pragma once

#include <QString>
#include <exception>
#include <type_traits>
#include <utility>

namespace Game::SymbolGenerator::PaintLog {

// Logs "Exception at <where>" unless the same failure was logged during this repaint or the one before.
void Failure(const char* where);
// Marks the end of one repaint of the unit layers.
void EndPaint();
// Forgets every remembered failure (tests).
void Reset();

// Runs body; a failure it throws is logged under `where` (once per run of repaints) and the neutral value returned.
template <class Body, class R = std::invoke_result_t<Body>>
R Guard(const char* where, Body&& body, R neutral = R{})
    requires(!std::is_void_v<R>)
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        Failure(where);
    }
    return neutral;
}

template <class Body>
void Guard(const char* where, Body&& body)
    requires std::is_void_v<std::invoke_result_t<Body>>
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        Failure(where);
    }
}

} // namespace Game::SymbolGenerator::PaintLog
