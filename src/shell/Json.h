// Checked access to JSON documents (nlohmann ordered_json, so keys are written in the order they are set).
// A missing key or a value of the wrong type throws Shell::Json::Error, which lands in the caller's failure
// handler; numbers are checked to be finite and to fit the type asked for.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace Shell::Json {

using Value = nlohmann::ordered_json;

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole document; throws Error when the text is not JSON.
Value Parse(const QByteArray& text);
// Compact one-line text of a value.
QByteArray Dump(const Value& value);

// The member `key` of an object; throws when value is not an object or has no such key.
const Value& At(const Value& object, std::string_view key);
// The member `key` when present, else nullptr; throws when value is not an object.
const Value* Find(const Value& object, std::string_view key);

bool ToBool(const Value& value);              // a Boolean, or a number (non-zero is true)
double ToDouble(const Value& value);          // any finite number
std::int64_t ToInt(const Value& value);       // a number that rounds to a whole 64-bit value
int ToInt32(const Value& value);              // the same within the range of int
QString ToString(const Value& value);         // a string
const Value& ToObject(const Value& value);    // an object
const Value& ToArray(const Value& value);     // an array; an empty object counts as an empty list

inline bool GetBool(const Value& object, std::string_view key) { return ToBool(At(object, key)); }
inline double GetDouble(const Value& object, std::string_view key) { return ToDouble(At(object, key)); }
inline std::int64_t GetInt(const Value& object, std::string_view key) { return ToInt(At(object, key)); }
inline int GetInt32(const Value& object, std::string_view key) { return ToInt32(At(object, key)); }
inline QString GetString(const Value& object, std::string_view key) { return ToString(At(object, key)); }
inline const Value& GetObject(const Value& object, std::string_view key) { return ToObject(At(object, key)); }
inline const Value& GetArray(const Value& object, std::string_view key) { return ToArray(At(object, key)); }

// The same with a default for an absent key: what the readers do for an optional key. A member of the wrong
// type still throws.
bool GetBool(const Value& object, std::string_view key, bool fallback);
double GetDouble(const Value& object, std::string_view key, double fallback);
std::int64_t GetInt(const Value& object, std::string_view key, std::int64_t fallback);
int GetInt32(const Value& object, std::string_view key, int fallback);
QString GetString(const Value& object, std::string_view key, const QString& fallback);
// The member turned into a value by `convert` (one of the To... above, or a reader's own check), or the fallback
// for an absent key.
template <class T, class Convert> T Get(const Value& object, std::string_view key, T fallback, Convert&& convert)
{
    const Value* member = Find(object, key);
    return member ? T(convert(*member)) : fallback;
}

// A value of the integer file form: value times factor, rounded to the nearest whole number (not cut, so a load
// and a save never drift a stored value). Throws Error when the product is no number or has no 64-bit form.
std::int64_t ToScaledInt(double value, double factor);

// The JSON form of a Qt string.
inline Value FromString(const QString& text) { return Value(text.toStdString()); }

} // namespace Shell::Json
