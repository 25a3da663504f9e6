// The names the save journal gives its own files (records, temporaries, the lock) and how a name read back is
// taken apart and checked. Shared by the files of the journal only; callers use shell/SaveSet.h.
#pragma once

#include <QString>
#include <optional>

namespace Shell::SaveSet::Detail {

extern const QString WritePrefix;
extern const QString RecordSuffix;
extern const QString LockName;

// A name of a write: its stem and what follows the stem's dot ("set", a temporary's number, or that and the
// suffix QSaveFile gives its own temporary).
struct WriteName {
    QString Stem;
    QString Rest;
};
std::optional<WriteName> ParseWriteName(const QString& name);

// A name in the record's folder: no way out of it, and none of the names the writes use for themselves.
bool IsNameInFolder(const QString& name);
bool IsTemporaryOf(const QString& name, const QString& stem);

// Whether the write of that stem is under way in this process (between Begin and Done).
bool IsInFlight(const QString& stem);

} // namespace Shell::SaveSet::Detail
