// The colour picker every window opens: modal, the program's own (not the platform's), so it looks and answers
// alike everywhere, tests included.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

// The colour the user confirmed, starting from `start` under the prompt; nullopt when cancelled.
std::optional<QColor> ChooseColor(QWidget* parent, const QColor& start, const QString& prompt);
