// Collects the log lines one thread writes while a capture is alive on it, so an operation can tell the user how
// many problems it met (a load's skipped entries) while the log itself names them. A holding capture keeps the
// lines from the log: work tried on a helper thread, done again in order on its own thread when it met anything;
// or a load, whose lines reach the log in one append when it ends (App::LogCollected).
//
// A file can hold millions of bad entries: a capture names the first NamedSkips skipped entries one by one and
// only counts the rest, and a holding one keeps a line repeated at most NamedSkips times and at most HeldLines
// lines in all, counting what it leaves out, so a load writes a bounded number of lines whatever its file.
#pragma once

#include <QHash>
#include <QStringList>

namespace Shell {

class LogCapture {
public:
    enum class Lines { Logged, Held };

    // What a capture collected.
    struct Collected {
        QStringList Messages;  // unstamped, in the order logged
        qsizetype Skipped = 0; // entries of a file its reader skipped (App::LogSkipped), named or not
        qsizetype Unnamed = 0; // of those, the ones past the first NamedSkips, which got no line
        qsizetype LeftOut = 0; // lines a holding capture did not keep: repeats, and any past HeldLines
    };

    static constexpr qsizetype NamedSkips = 20;
    static constexpr qsizetype HeldLines = 200;

    // Starts collecting on the calling thread (captures nest: the inner one collects); held lines reach no log.
    explicit LogCapture(Lines lines = Lines::Logged);
    ~LogCapture(); // stops, unless End already did

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The messages logged on this thread since the capture began, unstamped.
    const QStringList& Messages() const { return collected_.Messages; }
    // How many entries of a file its reader skipped (App::LogSkipped), named or not.
    qsizetype Skipped() const { return collected_.Skipped; }

    // Stops collecting now, so the thread's lines go where they went before, and gives what was collected.
    Collected End();

    // Called by the log for each message: hands it to the calling thread's capture, if any. True when the
    // capture holds it or leaves it out, and the log must not write it.
    static bool Record(const QString& message);
    // Called for each skipped entry, before its line: counts it, and says whether the line is to be logged (one
    // of the capture's first NamedSkips, or any while no capture counts).
    static bool RecordSkipped();
    // Hands what another capture collected to the calling thread's capture, as if it had been logged here. True
    // when that capture holds lines, and the caller must not log the messages.
    static bool HandOn(const Collected& collected);

private:
    // Whether a holding capture keeps the message; counts it as left out otherwise.
    bool Keep(const QString& message);

    Collected collected_;
    QHash<QString, qsizetype> times_; // how often a holding capture kept each text
    const Lines lines_;
    LogCapture* outer_;
    bool ended_ = false;
};

} // namespace Shell
