#include "maps/MapJson.h"

#include <QStringList>

namespace Maps::Json {

double Fixed(const Value& object, std::string_view key)
{
    return double(Shell::Json::GetInt(object, key, 0)) / 10000.0;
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
