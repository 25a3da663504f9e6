#include "editors/LiveTyping.h"

namespace Editors {

bool LiveTyping::Type(const QString& text)
{
    if (finished_)
        return false;
    atOpened_ = text == opened_;
    if (atOpened_) {
        refusal_.clear();
        return marks_.Run([this] { return Restore(); });
    }
    Outcome outcome = marks_.Run([&] { return Store(text); });
    refusal_ = std::move(outcome.refusal);
    return outcome.wrote;
}

bool LiveTyping::Finish()
{
    if (finished_)
        return false;
    finished_ = true;
    const bool refused = !refusal_.isEmpty();
    const bool restored = refused && marks_.Run([this] { return Restore(); });
    // The value is as the typing found it: what it marked on the way is taken back.
    if (refused || atOpened_)
        marks_.TakenBack();
    return restored;
}

} // namespace Editors
