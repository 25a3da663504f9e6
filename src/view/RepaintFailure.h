// A painter's failure that would come back on every repaint (a damaged table row, a broken record) is logged the
// first time, then again only after a paint has gone through without it.
#pragma once

#include "shell/Failure.h"

#include <utility>

namespace Game::Display {

class RepaintFailure {
public:
    // Runs the painting body; returns whether it went through.
    template <class Body> bool Run(const char* where, Body&& body)
    {
        try {
            std::forward<Body>(body)();
            logged_ = false;
            return true;
        } catch (...) {
            if (!logged_)
                Shell::LogException(QString::fromLatin1(where));
            logged_ = true;
            return false;
        }
    }

private:
    bool logged_ = false;
};

} // namespace Game::Display
