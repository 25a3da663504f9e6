// One open window of a class, reached through the class: asking for it shows the open one as it is, brought to
// the front, or makes and shows a new one when none is open. A window closed a moment ago, waiting for its
// deferred delete, counts as gone.
#pragma once

#include <QPointer>

template <class W> class SingleWindow {
public:
    static W& Get()
    {
        if (!open_ || !open_->isVisible()) {
            open_ = new W();
            open_->show();
        } else {
            open_->showNormal();
            open_->raise();
        }
        open_->activateWindow();
        return *open_;
    }
    // The open window, or nullptr.
    static W* Instance() { return open_ && open_->isVisible() ? open_.data() : nullptr; }

private:
    static inline QPointer<W> open_;
};
