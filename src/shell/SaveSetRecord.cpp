/*
 * Turns the entries of a set into a JSON record and back. WriteRecord stores what it is given;
 * ParseRecord treats the text as untrusted, first reading the entries, then checking their names
 * one by one and finally as a set. Its refusals go through Refuse, so a caller gets the whole list
 * or an exception, never a part of it. Two forms are read, told apart by the digest name at the
 * top of the record, but only the one with digests is written.
 */
#include "shell/SaveSetRecord.h"

#include "shell/Json.h"
#include "shell/SaveSetNames.h"

#include <QDir>
#include <QSet>
#include <QStringList>
#include <stdexcept>

namespace Shell::SaveSet {
namespace {

using namespace Detail;

// A record names a few files; anything larger is no record of ours.
constexpr qint64 MostRecordBytes = 64 * 1024;

QString Quoted(const QString& name)
{
    return u'"' + Shown(name) + u'"';
}

Content ContentAt(Json::Node node)
{
    // The digest is copied, so the entry does not depend on the JSON document, which is gone once
    // ParseRecord leaves its try block. A size or digest that fits no file is not caught here: it
    // fails the comparison in Judge.
    const std::string_view digest = Json::ToUtf8(Json::At(node, "Digest"));
    return {Json::GetInt(node, "Size"), QByteArray(digest.data(), qsizetype(digest.size()))};
}

} // namespace

namespace Detail {

void Refuse(const QString& why)
{
    throw std::runtime_error(why.toStdString());
}

QString Shown(QString name)
{
    // Works on a copy, for messages only: "a\nb" is shown as "a?b", while paths are still built
    // from the name as it was read.
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return name;
}

std::optional<QByteArray> RecordBytes(const QString& path, Found& found)
{
    return SmallFileBytes(path, MostRecordBytes, QStringLiteral("too large to be a record"), found);
}

std::vector<Entry> ParseRecord(const QByteArray& text, const QString& stem, const QString& folder)
{
    std::vector<Entry> entries;
    try {
        const Json::Document record = Json::Parse(text);
        const std::optional<Json::Node> digest = Json::Find(record, "Digest");
        // Digests of another kind would match no file, and every file would seem to hold neither
        // save.
        if (digest && Json::ToUtf8(*digest) != DigestName)
            Refuse(QStringLiteral("a digest this program does not know"));
        for (const Json::Node node : Json::GetArray(record, "Files")) {
            // Tested before the entry is added: the 64th file is still taken, the 65th refuses the
            // record.
            if (entries.size() == MostFiles)
                Refuse(QStringLiteral("too many files"));
            Entry entry{Json::GetString(node, "Temporary"), Json::GetString(node, "File"), {}, {}, {}};
            if (digest) {
                entry.New = ContentAt(node);
                // A null "Old" means there was no file of that name; the entry's Old then stays
                // empty, and Judge takes a missing file for the old state.
                if (const Json::Node old = Json::At(node, "Old"); !old.IsNull())
                    entry.Old = ContentAt(old);
            } else {
                // A set Id is what makes Judge go by identity and times instead of content.
                entry.Id = Json::ToUnsigned(Json::At(node, "Id"));
            }
            entries.push_back(std::move(entry));
        }
    } catch (const Json::Error& problem) {
        Refuse(QStringLiteral("not a record: %1").arg(QString::fromUtf8(problem.what())));
    }
    // An empty list would pass every check below, and the finishing would report a save of no
    // files.
    if (entries.empty())
        Refuse(QStringLiteral("it names no file"));
    QSet<QString> temporaries;
    QStringList finals;
    for (const Entry& entry : entries) {
        // The stem comes from the record's own file name, so one write's record cannot move the
        // temporaries of another.
        if (!IsTemporaryOf(entry.Temporary, stem))
            Refuse(QStringLiteral("it names a temporary that is not its own: %1").arg(Quoted(entry.Temporary)));
        if (temporaries.contains(entry.Temporary))
            Refuse(QStringLiteral("it names a temporary twice: %1").arg(Quoted(entry.Temporary)));
        if (!IsNameInFolder(entry.Final))
            Refuse(QStringLiteral("it names a file outside its folder: %1").arg(Quoted(entry.Final)));
        temporaries.insert(entry.Temporary);
        finals << entry.Final;
    }
    // Only the files a save writes together: a record put there by another hand names nothing else.
    if (const std::optional<SetFault> fault = SetFaultOf(folder, finals))
        Refuse(QStringLiteral("it names %1: %2").arg(fault->What, Quoted(fault->Name)));
    return entries;
}

} // namespace Detail

bool WriteRecord(const QString& folder, const QString& stem, const std::vector<Entry>& entries, QString* error)
{
    const auto content = [](const Content& held) {
        Json::Value item = Json::Value::object();
        item["Size"] = held.Size;
        item["Digest"] = held.Digest.toStdString();
        return item;
    };
    Json::Value files = Json::Value::array();
    for (const Entry& entry : entries) {
        Json::Value item = content(entry.New);
        item["Temporary"] = Json::FromString(entry.Temporary);
        item["File"] = Json::FromString(entry.Final);
        // Written as null, not left out, because ParseRecord looks the key up in each entry and
        // tells the two cases apart by its value.
        item["Old"] = entry.Old ? content(*entry.Old) : Json::Value(nullptr);
        files.push_back(std::move(item));
    }
    Json::Value record = Json::Value::object();
    // Marks the form: without this key ParseRecord would look for an "Id" in each file.
    record["Digest"] = Detail::DigestName;
    record["Files"] = std::move(files);
    const QString path = QDir(folder).filePath(RecordName(stem));
    // The temporaries must be complete by now, since a record that exists is acted on after a
    // kill. When this returns false, the caller must not start renaming.
    if (!WriteNew(path, Json::Dump(record) + '\n', error))
        return false;
    SyncFolder(folder);
    return true;
}

} // namespace Shell::SaveSet
