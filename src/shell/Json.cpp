#include "shell/Json.h"

#include <cmath>
#include <limits>
#include <string>

namespace Shell::Json {
namespace {

[[noreturn]] void Fail(const std::string& what)
{
    throw Error(what);
}

} // namespace

Value Parse(const QByteArray& text)
{
    try {
        return Value::parse(text.constBegin(), text.constEnd());
    } catch (const nlohmann::json::exception& e) {
        Fail(e.what());
    }
}

QByteArray Dump(const Value& value)
{
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return QByteArray(text.data(), qsizetype(text.size()));
}

const Value& At(const Value& object, std::string_view key)
{
    const Value* member = Find(object, key);
    if (!member)
        Fail("missing key " + std::string(key));
    return *member;
}

const Value* Find(const Value& object, std::string_view key)
{
    if (!object.is_object())
        Fail("not an object where " + std::string(key) + " was looked for");
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

bool ToBool(const Value& value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number())
        return ToDouble(value) != 0.0;
    Fail("not a Boolean");
}

double ToDouble(const Value& value)
{
    if (!value.is_number())
        Fail("not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number))
        Fail("not a finite number");
    return number;
}

std::int64_t ToInt(const Value& value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            Fail("number too large");
        return std::int64_t(number);
    }
    const double number = std::round(ToDouble(value));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (number >= 9223372036854775808.0 || number < -9223372036854775808.0)
        Fail("number too large");
    return std::int64_t(number);
}

int ToInt32(const Value& value)
{
    const std::int64_t number = ToInt(value);
    if (number > std::numeric_limits<int>::max() || number < std::numeric_limits<int>::min())
        Fail("number too large");
    return int(number);
}

QString ToString(const Value& value)
{
    if (!value.is_string())
        Fail("not a string");
    return QString::fromStdString(value.get_ref<const std::string&>());
}

const Value& ToObject(const Value& value)
{
    if (!value.is_object())
        Fail("not an object");
    return value;
}

const Value& ToArray(const Value& value)
{
    static const Value emptyList = Value::array();
    if (value.is_array())
        return value;
    if (value.is_object() && value.empty())
        return emptyList;
    Fail("not a list");
}

bool GetBool(const Value& object, std::string_view key, bool fallback)
{
    return Get(object, key, fallback, ToBool);
}

double GetDouble(const Value& object, std::string_view key, double fallback)
{
    return Get(object, key, fallback, ToDouble);
}

std::int64_t GetInt(const Value& object, std::string_view key, std::int64_t fallback)
{
    return Get(object, key, fallback, ToInt);
}

int GetInt32(const Value& object, std::string_view key, int fallback)
{
    return Get(object, key, fallback, ToInt32);
}

QString GetString(const Value& object, std::string_view key, const QString& fallback)
{
    return Get(object, key, fallback, ToString);
}

std::int64_t ToScaledInt(double value, double factor)
{
    const double product = std::round(value * factor);
    // 2^63 itself does not fit; everything below it does.
    if (!std::isfinite(product) || std::fabs(product) >= 9223372036854775808.0)
        Fail("value has no integer form");
    return std::int64_t(product);
}

} // namespace Shell::Json
