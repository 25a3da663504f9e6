// The turn-interval selector: the minutes and seconds of the current turn, applied at every change of either
// field. The fields show the interval in force whenever the turn they show changes (a load, a new or undone
// turn, a change of phase); while the referee types, they keep what was typed.
#pragma once

#include "model/Turn.h"
#include "shell/GameTime.h"

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>

class FieldMessage;
class QLineEdit;

class ContainerTimeSelector : public QWidget {
    Q_OBJECT
public:
    explicit ContainerTimeSelector(QWidget* parent = nullptr);

    // Enabled in the plotting phase only (any other phase leaves it); the fields refilled when the turn changed.
    void UpdateControls();

    QLineEdit* TextMinutes() const { return textMinutes_; }
    QLineEdit* TextSeconds() const { return textSeconds_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Text_TextChange(const char* where);
    void Text_MouseExit(QLineEdit* field, const char* where);
    void Show(const QString& minutes, const QString& seconds);

    // What the fields were last filled for: while it holds, a refresh leaves what the referee typed.
    struct Shown {
        bool loaded = false;
        std::int64_t phase = -1;
        std::size_t turns = 0;
        Shell::GameTime turnTime;
        Game::DateInterval interval;
        bool operator==(const Shown&) const = default;
    };
    static Shown Now();

    QLineEdit* textMinutes_;
    QLineEdit* textSeconds_;
    std::optional<Shown> shown_;
    bool entering_ = false;
    QPointer<FieldMessage> note_;
};
