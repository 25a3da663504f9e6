// The application log of one run: a list of lines in memory, mirrored in a text file while that file exists.
// Safe to call from any thread; each call's append and file write form one step.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

namespace Shell {

class ErrorLog {
public:
    explicit ErrorLog(QString filePath);

    // Starts a new run: forgets the old lines and writes the file anew with the start line. When the file cannot
    // be written the log carries on in memory only.
    void Create(const QString& startMessage);
    // Logs one line. The file is extended only while it exists; a deleted file stays deleted.
    void Log(const QString& message);
    // Logs several lines as one step, in one append to the file.
    void Log(const QStringList& messages);
    // Writes the whole file again from the list, creating it when missing.
    void Rewrite();

    QStringList Lines() const; // a copy, taken under the lock
    QString FilePath() const { return path_; }

    // " - yyyy-MM-dd HH:mm:ss // message", stamped with Clock::Now().
    static QString MakeLine(const QString& message);

private:
    bool WriteLines(const QStringList& lines);
    bool RewriteFile();
    void RecordFailure();

    const QString path_;
    mutable QMutex mutex_;
    QStringList lines_;
    qint64 bytesInFile_ = -1; // the size the file had when we last wrote it; -1 when unknown
};

} // namespace Shell
