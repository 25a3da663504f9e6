/*
 * Keeps failures in two sets, this pass and the last, and logs one found in neither.
 */
#include "shell/RepeatingFailures.h"

namespace Shell {

void RepeatingFailures::Failed(const QString& where)
{
    const bool known = previous_.contains(where) || current_.contains(where);
    // Known failures go in too, so one that stays is still known after EndPass.
    current_.insert(where);
    if (!known)
        LogException(where);
}

void RepeatingFailures::EndPass()
{
    previous_ = std::move(current_);
    current_.clear();
}

void RepeatingFailures::Forget()
{
    previous_.clear();
    current_.clear();
}

RepeatingFailures Detail::paintFailures;
RepeatingFailures Detail::tickFailures;

} // namespace Shell
