/*
 * Builds the names one write uses for its files, takes apart names read back from a folder, and
 * keeps the stems of writes under way in this process. Begin draws a stem and registers it,
 * TemporaryName and RecordName add the endings, and Done drops the stem again. On the way back
 * ParseWriteName splits a name, and the checks on its rest decide what a record may name and what
 * the finishing may remove.
 */
#include "shell/SaveSetNames.h"

#include "shell/HomeFolder.h"
#include "shell/SaveSet.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <mutex>

namespace Shell::SaveSet {
namespace {

// Begin, Done and IsInFlight each take this lock before touching the set, so writes and a
// finishing may run on different threads.
std::mutex inFlightMutex;
QSet<QString> inFlight;

} // namespace

namespace Detail {

const QString WritePrefix = QStringLiteral(".korvane-save-");
const QString RecordSuffix = QStringLiteral("set");
const QString KeptSuffix = QStringLiteral("kept");
const QString LockName = QStringLiteral(".korvane-save-lock");

std::optional<WriteName> ParseWriteName(const QString& name)
{
    // ".korvane-save-4711-00000000000000ab.set" gives the stem up to "ab" and the rest "set". The
    // lock's name has no number part, so it does not match and is never taken for a file of some
    // write.
    static const QRegularExpression form(QStringLiteral(R"(^(\.korvane-save-[0-9]{1,10}-[0-9a-f]{16})\.(.+)$)"));
    const QRegularExpressionMatch match = form.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    return WriteName{match.captured(1), match.captured(2)};
}

bool IsMadeByAWrite(const QString& rest)
{
    // "set", "12" and "12.a1B2c3" match. "kept" does not, which is what stops FinishFolder from
    // removing a record that was set aside.
    static const QRegularExpression made(QStringLiteral(R"(^(set|[0-9]{1,4})(\.[A-Za-z0-9]{6})?$)"));
    return made.match(rest).hasMatch();
}

bool IsNameInFolder(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0)))
        return false;
#ifndef Q_OS_UNIX
    if (name.contains(u'\\') || name.contains(u':'))
        return false;
#endif
    // A final name under the write prefix would let a rename land on the lock or on another
    // write's record.
    return !IsWriteName(name);
}

bool IsTemporaryOf(const QString& name, const QString& stem)
{
    // Narrower than IsMadeByAWrite: a record may name only plain numbers, not itself or a name
    // with the six-character suffix.
    static const QRegularExpression number(QStringLiteral(R"(^[0-9]{1,4}$)"));
    const std::optional<WriteName> parsed = ParseWriteName(name);
    return parsed && parsed->Stem == stem && number.match(parsed->Rest).hasMatch();
}

const QStringList& SideAndSettingsFiles()
{
    // The names the scenario files give them.
    static const QStringList fixed{QStringLiteral("Blue.KvScn"), QStringLiteral("Red.KvScn"),
                                   QStringLiteral("player_settings.json")};
    return fixed;
}

std::optional<SetFault> SetFaultOf(const QString& folder, const QStringList& finals)
{
    // An automatic save's name has no ending.
    const QStringList& fixed = SideAndSettingsFiles();
    static const QRegularExpression automatic(
        QStringLiteral(R"(^Referee Turn -?[0-9]{4,}-[0-9]{2}-[0-9]{2} [0-9]{2}_[0-9]{2}_[0-9]{2}$)"));
    QSet<QString> seen;
    bool scenario = false;
    for (const QString& name : finals) {
        if (seen.contains(name))
            return SetFault{name, QStringLiteral("the same file twice")};
        seen.insert(name);
        // config.json is a ".json" name, but no save's.
        if (HomeFolder::IsOwnFile(folder, name))
            return SetFault{name, QStringLiteral("a file the program keeps for itself")};
        // This comes before the ".json" test, so player_settings.json does not use up the one
        // place for a scenario file.
        if (fixed.contains(name))
            continue;
        if (!name.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) && !automatic.match(name).hasMatch())
            return SetFault{name, QStringLiteral("a file no save writes")};
        if (scenario)
            return SetFault{name, QStringLiteral("a second scenario file")};
        scenario = true;
    }
    return std::nullopt;
}

bool IsInFlight(const QString& stem)
{
    const std::lock_guard lock(inFlightMutex);
    return inFlight.contains(stem);
}

} // namespace Detail

QString Begin()
{
    const std::lock_guard lock(inFlightMutex);
    QString stem;
    // The number is padded to 16 hex digits because ParseWriteName accepts no other length. The
    // lock is held from the test to the insert, so two threads cannot take the same stem.
    do
        stem = Detail::WritePrefix + QStringLiteral("%1-%2")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(QRandomGenerator::system()->generate64(), 16, 16, QChar(u'0'));
    while (inFlight.contains(stem));
    inFlight.insert(stem);
    return stem;
}

void Done(const QString& stem)
{
    const std::lock_guard lock(inFlightMutex);
    inFlight.remove(stem);
}

QString TemporaryName(const QString& stem, std::size_t index)
{
    return stem + u'.' + QString::number(index);
}

QString RecordName(const QString& stem)
{
    return stem + u'.' + Detail::RecordSuffix;
}

bool IsWriteName(const QString& name)
{
    return name.startsWith(Detail::WritePrefix); // the lock's name among them
}

} // namespace Shell::SaveSet
