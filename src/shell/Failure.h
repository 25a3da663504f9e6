// The failure convention: an operation that fails logs one "Exception at <dotted name>" line and returns its
// neutral value; the failure goes no further.
#pragma once

#include <QString>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Shell {

// Logs "Exception at <where>" through App::SaveErrorLog.
void LogException(const QString& where);

// Runs body; any exception it throws is logged under `where` and the neutral value is returned instead.
template <class Body, class R = std::invoke_result_t<Body>>
    requires(!std::is_void_v<R>)
R Guarded(const char* where, Body&& body, R neutral = R{})
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        LogException(QString::fromLatin1(where));
    }
    return neutral;
}

// Runs body; any exception it throws is logged under `where`.
template <class Body>
    requires std::is_void_v<std::invoke_result_t<Body>>
void Guarded(const char* where, Body&& body)
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        LogException(QString::fromLatin1(where));
    }
}

// Thrown where a checked access finds nothing (a missing unit, an index out of range).
class CheckFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws CheckFailed when the condition is false.
inline void Check(bool condition, const char* what)
{
    if (!condition)
        throw CheckFailed(what);
}

} // namespace Shell
