// Test helpers for the program's home folder and log.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

// Test failures show texts as text, not as lists of code units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace Testing {

// A fresh, empty working folder for one test; the previous working folder comes back on destruction.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString Path() const { return dir_.path(); }
    QString File(const QString& name) const { return dir_.filePath(name); }
    // Writes a file in the folder (bytes as they stand).
    void Write(const QString& name, const QByteArray& bytes) const;
    QByteArray Read(const QString& name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Copies a folder's files into another, made when missing.
void CopyFolder(const QString& from, const QString& to);

// The log's lines with their " - <date-time> // " stamp taken off.
QStringList LogMessages();
// The messages logged since `from` lines into the log.
QStringList LogMessagesSince(int from);
// The number of lines logged so far.
int LogSize();

} // namespace Testing
