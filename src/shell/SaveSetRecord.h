// The record of a set as it is read back: outside input, refused whole (by a throw with the reason) when it is
// not one this program could have written. Shared by the files of the journal only; callers use shell/SaveSet.h.
#pragma once

#include "shell/FileLook.h"
#include "shell/SaveSet.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace Shell::SaveSet::Detail {

// Refuses a record: throws std::runtime_error with the reason.
[[noreturn]] void Refuse(const QString& why);

// A name read from a record as the log shows it: a control character as "?", so that it cannot forge lines.
QString Shown(QString name);

// The record's bytes, read from the one descriptor it was opened by: nothing, with `found` telling why, where
// there is none, it cannot be read, or it is too large to be one.
std::optional<QByteArray> RecordBytes(const QString& path, Found& found);

// The entries of the record in the folder out of its text; throws, with the reason, for anything that is not a
// record this program could write there. A record of the earlier form names the identity of each temporary
// instead of the content.
std::vector<Entry> ParseRecord(const QByteArray& text, const QString& stem, const QString& folder);

} // namespace Shell::SaveSet::Detail
