#include "maps/MapJson.h"

#include <QStringList>

namespace Maps::Json {

QString TextOr(const Value& object, std::string_view key, const QString& fallback)
{
    const Value* value = Shell::Json::Find(object, key);
    return value ? Shell::Json::ToString(*value) : fallback;
}

std::int64_t IntOr(const Value& object, std::string_view key, std::int64_t fallback)
{
    const Value* value = Shell::Json::Find(object, key);
    return value ? Shell::Json::ToInt(*value) : fallback;
}

bool BoolOr(const Value& object, std::string_view key, bool fallback)
{
    const Value* value = Shell::Json::Find(object, key);
    return value ? Shell::Json::ToBool(*value) : fallback;
}

double NumberOr(const Value& object, std::string_view key, double fallback)
{
    const Value* value = Shell::Json::Find(object, key);
    return value ? Shell::Json::ToDouble(*value) : fallback;
}

double Fixed(const Value& object, std::string_view key)
{
    return double(IntOr(object, key, 0)) / 10000.0;
}

std::vector<double> Numbers(const Value& path)
{
    const Value& list = Shell::Json::ToArray(path);
    std::vector<double> numbers;
    numbers.reserve(list.size());
    for (const Value& number : list)
        numbers.push_back(Shell::Json::ToDouble(number));
    return numbers;
}

std::vector<double> FixedNumbers(const Value& path)
{
    const Value& list = Shell::Json::ToArray(path);
    std::vector<double> numbers;
    numbers.reserve(list.size());
    for (const Value& number : list)
        numbers.push_back(double(Shell::Json::ToInt(number)) / 10000.0);
    return numbers;
}

void ReadDepthLabels(const Value& section, const char* where, std::array<std::optional<QString>, 5>& names)
{
    bool logged = false;
    const auto fail = [&] {
        if (!logged)
            Shell::LogException(QString::fromLatin1(where));
        logged = true;
    };
    try {
        const Value& list = Shell::Json::ToArray(section);
        std::size_t index = 0;
        for (const Value& text : list) {
            if (index >= names.size()) {
                fail();
                break;
            }
            try {
                names[index] = Shell::Json::ToString(text);
            } catch (...) {
                fail();
            }
            ++index;
        }
    } catch (...) {
        fail();
    }
}

} // namespace Maps::Json
