// Reading the map files' JSON: fixed-point coordinates, vertex lists, and the one engine that reads a
// section array element by element, skipping a bad element with the section's log line and reading on.
#pragma once

#include "shell/Failure.h"
#include "shell/Json.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace Maps::Json {

using Shell::Json::Node;

// A layered map coordinate: a whole number of ten-thousandths of a mile (0 when the key is missing).
double Fixed(Node object, std::string_view key);
// The numbers of a "Path" array, as they stand.
std::vector<double> Numbers(Node path);
// The whole numbers of a "Path" array, each divided by 10000.
std::vector<double> FixedNumbers(Node path);

// Reads every element of `section` (a list) into a new record appended to `into`; an element that fails is
// dropped and `where` logged once for the section. A section that is no list is logged and read no further.
template <class Record, class ReadOne>
void ReadElements(Node section, const char* where, std::vector<Record>& into, ReadOne&& readOne)
{
    bool logged = false;
    const auto fail = [&] {
        if (!logged)
            Shell::LogException(QString::fromLatin1(where));
        logged = true;
    };
    Node list;
    try {
        list = Shell::Json::ToArray(section);
    } catch (...) {
        fail();
        return;
    }
    for (const Node element : list) {
        try {
            Record record;
            readOne(Shell::Json::ToObject(element), record);
            into.push_back(std::move(record));
        } catch (...) {
            fail();
        }
    }
}

// The texts of a "Depth Labels" list, by band; a bad entry names nothing, entries past the fifth are refused,
// each with `where` logged once.
void ReadDepthLabels(Node section, const char* where, std::array<std::optional<QString>, 5>& names);

} // namespace Maps::Json
