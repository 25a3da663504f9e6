/*
 * Turns JSON nodes into plain numbers and depth label texts. The number readers catch nothing, so
 * a failed conversion reaches their caller, while the label reader catches and logs its own.
 */
#include "maps/MapJson.h"

#include <QStringList>

namespace Maps::Json {

double Fixed(Node object, std::string_view key)
{
    // Read as a whole number and divided as a double: 125000 gives 12.5.
    return double(Shell::Json::GetInt(object, key, 0)) / 10000.0;
}

std::vector<double> Numbers(Node path)
{
    return Shell::Json::ToDoubles(path);
}

std::vector<double> FixedNumbers(Node path)
{
    const Node list = Shell::Json::ToArray(path);
    std::vector<double> numbers;
    numbers.reserve(list.Size());
    for (const Node number : list)
        numbers.push_back(double(Shell::Json::ToInt(number)) / 10000.0);
    return numbers;
}

void ReadDepthLabels(Node section, const char* where, std::array<std::optional<QString>, 5>& names)
{
    bool logged = false;
    const auto fail = [&] {
        if (!logged)
            Shell::LogException(QString::fromLatin1(where));
        logged = true;
    };
    try {
        std::size_t index = 0;
        for (const Node text : Shell::Json::ToArray(section)) {
            if (index >= names.size()) {
                fail();
                break;
            }
            try {
                names[index] = Shell::Json::ToString(text);
            } catch (...) {
                fail();
            }
            // Moves on after a bad entry too, so the texts behind it keep their own bands.
            ++index;
        }
    } catch (...) {
        fail();
    }
}

} // namespace Maps::Json
