// The names the save journal gives its own files (records, temporaries, the lock) and how a name read back is
// taken apart and checked. Shared by the files of the journal only; callers use shell/SaveSet.h.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace Shell::SaveSet::Detail {

extern const QString WritePrefix;
extern const QString RecordSuffix;
// A record set aside: its save is never put in place (a newer one is, or the folder's files hold one of its two).
extern const QString KeptSuffix;
extern const QString LockName;

// A name of a write: its stem and what follows the stem's dot ("set", a temporary's number, or that and the
// suffix QSaveFile gives its own temporary).
struct WriteName {
    QString Stem;
    QString Rest;
};
std::optional<WriteName> ParseWriteName(const QString& name);

// Whether what follows a stem's dot is a name a write makes: "set" for its record, a number for a temporary, or
// either with the six letters and digits QSaveFile gives its own temporary (the program's earlier releases wrote
// through it). Nothing else under a write's prefix is the program's to remove.
bool IsMadeByAWrite(const QString& rest);

// A name in the record's folder: no way out of it, and none of the names the writes use for themselves.
bool IsNameInFolder(const QString& name);
bool IsTemporaryOf(const QString& name, const QString& stem);

// Why the names are no set a save writes into the folder, which holds the side files, the player settings and one
// scenario file (a ".json" name, or an automatic save's), each once, and no file the program keeps for itself
// there: the name at fault and what it is.
struct SetFault {
    QString Name;
    QString What; // "a file no save writes", "a file the program keeps for itself", "a second scenario file", ...
};
std::optional<SetFault> SetFaultOf(const QString& folder, const QStringList& finals);
// The files every save of a game writes beside its scenario file: the side files and the player settings.
const QStringList& SideAndSettingsFiles();

// Whether the write of that stem is under way in this process (between Begin and Done).
bool IsInFlight(const QString& stem);

} // namespace Shell::SaveSet::Detail
