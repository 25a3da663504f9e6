// Watches what Shell::Changes announces while it lives: each signal's name in the order received, the unit it
// names, and whether it arrived on the user-interface thread. Signals emitted by another thread arrive queued:
// let the events run (QCoreApplication::processEvents) before looking.
#pragma once

#include "shell/Changes.h"

#include <QObject>
#include <QStringList>
#include <vector>

namespace Testing {

class SignalRecorder : public QObject {
public:
    struct Change {
        QString signal; // "UnitChanged", "LogChanged", ...
        Shell::ChangedUnit unit;
        bool onUiThread;
    };

    SignalRecorder();

    QStringList Names() const;
    int Count(const QString& signal) const;
    void Clear() { changes.clear(); }

    std::vector<Change> changes;

private:
    void Record(const char* signal, Shell::ChangedUnit unit = nullptr);
};

} // namespace Testing
