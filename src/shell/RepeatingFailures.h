// Failures that would come back on every paint of the canvas or every second of a move (a damaged record, a
// missing station) are logged the first time, then again only after a whole pass went through without them, so
// a fault that stays is one log line, not sixty a second.
#pragma once

#include "shell/Failure.h"

#include <QSet>
#include <QString>
#include <type_traits>
#include <utility>

namespace Shell {

class RepeatingFailures {
public:
    // Logs "Exception at <where>" unless the same failure was met in this pass or the one before.
    void Failed(const QString& where);
    void Failed(const char* where) { Failed(QString::fromLatin1(where)); }
    // One pass ended: a failure not met in it will be logged again when it comes back.
    void EndPass();
    // Forgets every failure met (resets, tests).
    void Forget();

    // Runs body; a failure it throws is reported under `where` and the neutral value returned.
    template <class Body, class R = std::invoke_result_t<Body>>
        requires(!std::is_void_v<R>)
    R Guard(const char* where, Body&& body, R neutral = R{})
    {
        try {
            return std::forward<Body>(body)();
        } catch (...) {
            Failed(where);
        }
        return neutral;
    }

    template <class Body>
        requires std::is_void_v<std::invoke_result_t<Body>>
    bool Guard(const char* where, Body&& body)
    {
        try {
            std::forward<Body>(body)();
            return true;
        } catch (...) {
            Failed(where);
        }
        return false;
    }

private:
    QSet<QString> previous_;
    QSet<QString> current_;
};

namespace Detail {
// Plain objects, not function statics, so the accessors are plain loads: the movement step asks for the tick
// failures several times per unit and second. Nothing fails while the program's statics are being built.
extern RepeatingFailures paintFailures;
extern RepeatingFailures tickFailures;
} // namespace Detail

// The two passes of the program: one paint of the map canvas, one second of movement. User-interface thread only.
inline RepeatingFailures& PaintFailures() { return Detail::paintFailures; }
inline RepeatingFailures& TickFailures() { return Detail::tickFailures; }

} // namespace Shell
