// A stand-in for a unit editor window, until the real ones come: a window that makes the panels it is asked for
// for its unit, answers ResetSide by counting it, and on Close has its panels write what was typed, as the
// window's close does. For the ui test binary only.
#pragma once

#include "model/Game.h"
#include "ui/editors/UnitPanel.h"
#include "ui/editors/UnitPanelHost.h"

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <memory>
#include <utility>

namespace Testing {

class EditorHost : public UnitPanelHost {
public:
    explicit EditorHost(Game::UnitPtr unit) : unit_(std::move(unit)), window_(std::make_unique<QWidget>())
    {
        window_->resize(700, 400);
    }

    // A panel of the host's unit at its place in the window; `more` goes to the panel after the unit.
    template <class Panel, class... More> Panel* Add(QPoint at = {}, More&&... more)
    {
        auto* panel = new Panel(*this, unit_, std::forward<More>(more)..., window_.get());
        panel->move(at);
        return panel;
    }

    // Shows the window and makes it the active one, so the focus moves as the user moves it.
    bool Show()
    {
        window_->show();
        window_->activateWindow();
        return QTest::qWaitForWindowActive(window_.get());
    }

    // The window's close: its panels write what their fields hold, then it goes.
    void Close()
    {
        UnitPanel::WriteFieldsOf(window_.get());
        window_.reset();
    }

    void ResetSide() override { ++resets; }

    QWidget* Window() const { return window_.get(); }
    int resets = 0;

private:
    Game::UnitPtr unit_;
    std::unique_ptr<QWidget> window_;
};

} // namespace Testing
