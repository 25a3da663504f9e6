// Two sets of failure names: those of the repaint under way and those of the one before it. A failure found in
// either is not logged again, so a fault that stays is one log line, not sixty a second.
#include "symbology/PaintLog.h"

#include "shell/Failure.h"

#include <QSet>

namespace Game::SymbolGenerator::PaintLog {
namespace {

struct Remembered {
    QSet<QString> previous;
    QSet<QString> current;
};

Remembered& State()
{
    static Remembered state;
    return state;
}

} // namespace

void Failure(const char* where)
{
    const QString name = QString::fromLatin1(where);
    Remembered& state = State();
    const bool known = state.previous.contains(name) || state.current.contains(name);
    state.current.insert(name);
    if (!known)
        Shell::LogException(name);
}

void EndPaint()
{
    Remembered& state = State();
    state.previous = std::move(state.current);
    state.current.clear();
}

void Reset()
{
    State() = Remembered{};
}

} // namespace Game::SymbolGenerator::PaintLog
