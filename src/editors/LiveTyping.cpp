#include "editors/LiveTyping.h"

namespace Editors {

bool LiveTyping::Type(const QString& text)
{
    if (finished_)
        return false;
    if (text == opened_) {
        refusal_.clear();
        return Restore();
    }
    Outcome outcome = Store(text);
    refusal_ = std::move(outcome.refusal);
    return outcome.wrote;
}

bool LiveTyping::Finish()
{
    if (finished_)
        return false;
    finished_ = true;
    return !refusal_.isEmpty() && Restore();
}

} // namespace Editors
