// The failure convention: an operation that fails logs one "Exception at <dotted name>" line and returns its
// neutral value; the failure goes no further. A failure that can say why in the user's words says it on the next
// line.
#pragma once

#include <QString>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Shell {

// A failure whose text says why in words a user can read: a file's path and the system's reason, a unit and the
// field that cannot be written.
class Explained : public std::runtime_error {
public:
    explicit Explained(const QString& why) : std::runtime_error(why.toStdString()) {}
    QString Why() const { return QString::fromStdString(what()); }
};

// Logs "Exception at <where>" through App::SaveErrorLog.
void LogException(const QString& where);
// For the exception being handled: logs "Exception at <where>" and, for an Explained one or a want of memory, its
// text on the next line; gives that text (empty for any other failure).
QString LogCurrentException(const QString& where);

// Runs body; any exception it throws is logged under `where` and the neutral value is returned instead. The text
// of an Explained failure goes to `why` when one is given.
template <class Body, class R = std::invoke_result_t<Body>>
    requires(!std::is_void_v<R>)
R Guarded(const char* where, Body&& body, R neutral = R{}, QString* why = nullptr)
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        const QString text = LogCurrentException(QString::fromLatin1(where));
        if (why)
            *why = text;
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
        LogCurrentException(QString::fromLatin1(where));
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
