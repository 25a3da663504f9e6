// Collects the log lines one thread writes while a capture is alive on it, so an operation can tell the user how
// many problems it met (a load's skipped entries) while the log itself names each. A holding capture keeps the
// lines from the log: work tried on a helper thread, done again in order on its own thread when it met anything.
#pragma once

#include <QStringList>

namespace Shell {

class LogCapture {
public:
    enum class Lines { Logged, Held };
    // Starts collecting on the calling thread (captures nest: the inner one collects); held lines reach no log.
    explicit LogCapture(Lines lines = Lines::Logged);
    ~LogCapture(); // stops

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages logged on this thread since the capture began, unstamped.
    const QStringList& Messages() const { return messages_; }
    // How many of them named an entry of a file that its reader skipped (App::LogSkipped).
    qsizetype Skipped() const { return skipped_; }

    // Called by the log for each message: hands it to the calling thread's capture, if any. True when the
    // capture holds it, and the log must not write it.
    static bool Record(const QString& message);
    // Called for each skipped entry's line, before the line itself is recorded.
    static void RecordSkipped();
    // Hands what a logging capture on another thread collected (its lines are in the log) to the calling thread's
    // capture, as if they had been logged here.
    static void HandOn(const QStringList& messages, qsizetype skipped);

private:
    QStringList messages_;
    qsizetype skipped_ = 0;
    const Lines lines_;
    LogCapture* outer_;
};

} // namespace Shell
