// The program's JSON: documents are read through simdjson into a Document, whose values are Nodes, and written
// with nlohmann ordered_json (Value), so keys are written in the order they are set.
// Access is checked: a missing key or a value of the wrong type throws Shell::Json::Error, which lands in the
// caller's failure handler; numbers are checked to be finite and to fit the type asked for.
// A document reads as nlohmann would read it: one that nlohmann refuses is refused with nlohmann's message, and
// what simdjson alone refuses or reads otherwise (integers past 64 bits, a byte-order mark, a repeated key, of
// which the last counts) goes through nlohmann first.
#pragma once

#include "shell/GameTime.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Shell::Json {

// What writers build.
using Value = nlohmann::ordered_json;

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a parsed document: a small handle, copied by value, valid while its Document lives. Iterating a Node
// gives the elements of an array (nothing for any other value).
class Node {
public:
    class Iterator;

    Node(); // null

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;  // a number written without fraction or exponent that fits 64 bits
    bool IsUnsigned() const; // such an integer, not negative
    bool IsFloat() const;    // any other number
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // The elements of an array, the members of an object; 0 for any other value.
    std::size_t Size() const;
    // Whether an object has the key; false for any other value.
    bool Contains(std::string_view key) const;

    Iterator begin() const;
    Iterator end() const;

protected:
    using Raw = std::array<std::uintptr_t, 2>;
    explicit Node(const Raw& raw) : raw_(raw) {}

private:
    friend struct Access;
    Raw raw_{};
};

class Node::Iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Node;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Node;

    Node operator*() const { return Node(raw_); }
    Iterator& operator++();
    bool operator==(const Iterator& other) const { return raw_ == other.raw_; }

private:
    friend struct Access;
    Node::Raw raw_{};
};

// A parsed document: its root and the memory every Node of it points into.
class Document : public Node {
public:
    Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    struct Tape;

private:
    friend struct Access;
    explicit Document(std::unique_ptr<Tape> tape);
    std::unique_ptr<Tape> tape_;
};

// Parses a whole document; throws Error when the text is not JSON. Text whose array has room for Padding more
// bytes is parsed where it lies; any other is copied first. A text longer than MaxDocumentSize bytes (simdjson's
// largest document) is refused unread.
inline constexpr qsizetype Padding = 64;
inline constexpr qint64 MaxDocumentSize = 0xFFFFFFFF;
Document Parse(const QByteArray& text);
inline Document Parse(std::string_view text)
{
    return Parse(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
}
inline Document Parse(const char* text)
{
    return Parse(std::string_view(text));
}
// Compact one-line text of a value.
QByteArray Dump(const Value& value);

// The member `key` of an object; throws when the node is not an object or has no such key.
Node At(Node object, std::string_view key);
// The member `key` when present, else nothing; throws when the node is not an object.
std::optional<Node> Find(Node object, std::string_view key);
// Keys looked up together, as a reader of many keys does: each object they are asked of is passed over once,
// whatever the order of its keys.
class KeySet {
public:
    KeySet() = default;
    // The texts are not copied: they must live as long as the set (string literals do).
    explicit KeySet(const std::vector<std::string_view>& keys);

    std::size_t Size() const { return keys_.size(); }
    // The member of each key, in the order of the keys, nothing where the object has none; throws when the node
    // is not an object.
    void Find(Node object, std::vector<std::optional<Node>>& members) const;

private:
    std::vector<std::string_view> keys_;
    std::vector<std::uint64_t> marks_;
    std::vector<std::size_t> firstOf_; // the first key of the same text
    std::vector<std::int32_t> places_; // an open table of key indices by mark, -1 where empty
};

// Element `index` of an array; throws when the node is not an array or has no such element.
Node At(Node array, std::size_t index);

bool ToBool(Node value);           // a Boolean, or the number 0 (false) or 1 (true)
double ToDouble(Node value);       // any finite number
std::int64_t ToInt(Node value);    // a number that rounds to a whole 64-bit value
std::int64_t ToWhole(Node value);  // a whole number as it stands (3 or 3.0, not 0.5), within 64 bits
std::uint64_t ToUnsigned(Node value); // an integer that is not negative
int ToInt32(Node value);           // the same within the range of int
QString ToString(Node value);      // a string
std::string_view ToUtf8(Node value); // a string's bytes, valid while its document lives
GameTime ToTime(Node value);       // a string of a time in SQL form, read as GameTime::ParseSql reads it
Node ToObject(Node value);         // an object
Node ToArray(Node value);          // an array; an empty object counts as an empty list
// The numbers of an array, each as ToDouble reads it: for the long coordinate lists of maps.
std::vector<double> ToDoubles(Node array);

inline bool GetBool(Node object, std::string_view key) { return ToBool(At(object, key)); }
inline double GetDouble(Node object, std::string_view key) { return ToDouble(At(object, key)); }
inline std::int64_t GetInt(Node object, std::string_view key) { return ToInt(At(object, key)); }
inline int GetInt32(Node object, std::string_view key) { return ToInt32(At(object, key)); }
inline QString GetString(Node object, std::string_view key) { return ToString(At(object, key)); }
inline Node GetObject(Node object, std::string_view key) { return ToObject(At(object, key)); }
inline Node GetArray(Node object, std::string_view key) { return ToArray(At(object, key)); }

// The same with a default for an absent key: what the readers do for an optional key. A member of the wrong
// type still throws.
bool GetBool(Node object, std::string_view key, bool fallback);
double GetDouble(Node object, std::string_view key, double fallback);
std::int64_t GetInt(Node object, std::string_view key, std::int64_t fallback);
int GetInt32(Node object, std::string_view key, int fallback);
QString GetString(Node object, std::string_view key, const QString& fallback);
// The member turned into a value by `convert` (one of the To... above, or a reader's own check), or the fallback
// for an absent key.
template <class T, class Convert> T Get(Node object, std::string_view key, T fallback, Convert&& convert)
{
    const std::optional<Node> member = Find(object, key);
    return member ? T(convert(*member)) : fallback;
}

// The scales of the integer file form: positions and ranges (nautical miles) are stored times 100000, courses,
// speeds, altitudes and depths times 1000.
inline constexpr double PositionScale = 100000;
inline constexpr double ValueScale = 1000;

// Whether the writers can write a value back as it is: the one test that the writers, the readers and every
// other way a value enters the scenario share. In the integer form the value times the factor, rounded, must
// be a whole number within 64 bits; as a JSON real it must be a finite number (which is written in the shortest
// form that reads back the same).
bool HasIntegerForm(double value, double factor);
bool HasRealForm(double value);

// A value of the integer file form: value times factor, rounded to the nearest whole number (not cut, so a load
// and a save never drift a stored value). Throws Error when it has no such form.
std::int64_t ToScaledInt(double value, double factor);
// A value read for a field that is written in that form: the value itself, or Error when it has no such form, so a
// reader never takes what its writer could not write back.
double Writable(double value, double factor);
// A value stored in the integer file form: the stored number divided by the factor, refused when the writer would
// not write that same number back (a whole number beyond 2^53 that no double holds).
double ToUnscaled(Node value, double factor);

// Runs the reading of one key; what it throws comes out as an Error that names the key, "Speed": too large to be
// saved.
template <class Read> auto ReadingKey(std::string_view key, Read&& read) -> decltype(read())
{
    try {
        return read();
    } catch (const std::exception& error) {
        throw Error("\"" + std::string(key) + "\": " + error.what());
    }
}
// Reads every element of an array in order, taken whole or not at all: what the reading of one throws comes out
// as an Error that names it by its number from 1, after `noun`: arc 2 "MaxRange": not a number.
template <class Read> auto ReadingEach(Node array, std::string_view noun, Read&& read)
{
    std::vector<decltype(read(Node()))> elements;
    std::size_t number = 0;
    for (const Node element : ToArray(array)) {
        ++number;
        try {
            elements.push_back(read(element));
        } catch (const std::exception& error) {
            throw Error(std::string(noun) + " " + std::to_string(number) + " " + error.what());
        }
    }
    return elements;
}
// Get, for a reader that names the key it could not read.
template <class T, class Convert> T GetNamed(Node object, std::string_view key, T fallback, Convert&& convert)
{
    return ReadingKey(key, [&] { return T(Get(object, key, std::move(fallback), convert)); });
}

// The JSON form of a Qt string.
Value FromString(const QString& text);

// Writers of large documents (a scenario's units) build their objects with these: an object with room made for
// its members at once, and members added after the others without a search of the keys before them, which
// `object[key] =` makes for every key. Each key must be one the object does not hold yet.
Value ObjectWithRoom(std::size_t members);
inline void Add(Value& object, const char* key, Value value)
{
    object.get_ref<Value::object_t&>().emplace_back(key, std::move(value));
}

} // namespace Shell::Json
