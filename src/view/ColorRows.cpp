/*
 * Maps row numbers to the live colour settings, with a caption and a prompt for each. Readers and
 * writers go through one bounds-checked lookup, so a row outside the table gives an empty text, a
 * null pointer or false. Changes made through SetRowColor or ResetToDefaults are announced with
 * DisplayChanged.
 */
#include "view/ColorRows.h"

#include "shell/Changes.h"
#include "view/DisplaySettings.h"

#include <array>

namespace Game::Display::Colors {
namespace {

struct Row {
    const char* Caption; // nullptr for a depth row, captioned with its band's name
    int DepthBand;       // 0 to 4 for a depth row
    // Points at the global setting itself, so the table holds no colour of its own that could go
    // stale.
    Color* Target;
    const char* Prompt;
};

// The position in this list is the row number callers pass, so moving an entry renumbers those
// after it. Entries beyond RowCount do not compile, while missing ones would leave rows with null
// pointers.
const std::array<Row, RowCount> Rows{{
    {"Background", 0, &BackgroundColor, "Select Background Color"},
    {"Grid/Scale Bar", 0, &GridColor, "Select Grid Color"},
    {"Cursor", 0, &CursorColor, "Select Cursor Color"},
    {"Selection Rectangle", 0, &SelectionRectColor, "Selection Color"},
    {"Speed Leaders", 0, &SpeedLeaderColor, "Speed Leader Color"},
    {"Text Tags", 0, &TextTagColor, "Text tag Color"},
    {"City Labels", 0, &CityColor, "City Label Color"},
    {"Country Labels", 0, &CountryColor, "Country Label Color"},
    {"Water Labels", 0, &WaterLabelColor, "Water Label Color"},
    {"Land Cover", 0, &MapLandColor, "Land Color"},
    {"Coast", 0, &MapCoastColor, "Coast Color"},
    {"National Borders", 0, &MapBorderColor, "National Border Color"},
    {"Default Ocean", 0, &MapOceanColor, "Ocean Color"},
    {nullptr, 0, &Depth1Color, "Depth1 Color"},
    {nullptr, 1, &Depth2Color, "Depth2 Color"},
    {nullptr, 2, &Depth3Color, "Depth3 Color"},
    {nullptr, 3, &Depth4Color, "Depth4 Color"},
    {nullptr, 4, &Depth5Color, "Depth5 Color"},
    {"Overlay1", 0, &Overlay1Color, "Overlay1 Color"},
    {"Overlay2", 0, &Overlay2Color, "Overlay2 Color"},
    {"Overlay3", 0, &Overlay3Color, "Overlay3 Color"},
    {"Overlay4", 0, &Overlay4Color, "Overlay4 Color"},
    {"Blue Tracks", 0, &BlueForColor, "Blue Tracks Color"},
    {"Blue Waypoints", 0, &BlueWaypointColor, "Blue Waypoint Color"},
    {"Red Tracks", 0, &RedForColor, "Red Tracks Color"},
    {"Red Waypoints", 0, &RedWaypointColor, "Red Waypoint Color"},
    {"Neutral Tracks", 0, &NeutralForColor, "Neutral Tracks Color"},
    {"Neutral Waypoints", 0, &NeutralWaypointColor, "Neutral Waypoint Color"},
    {"Unknown Tracks", 0, &UnknownForColor, "Unknown Tracks Color"},
}};

const Row* RowAt(int row)
{
    return row >= 0 && row < RowCount ? &Rows[std::size_t(row)] : nullptr;
}
} // namespace

// With three names in DepthLabels, bands 0 to 2 use them and bands 3 and 4 fall back to the
// defaults.
QString RowCaption(int row)
{
    const Row* r = RowAt(row);
    if (!r)
        return {};
    if (r->Caption)
        return QString::fromLatin1(r->Caption);
    // A map names as many bands as it has; the others keep the names they had.
    return r->DepthBand < DepthLabels.size() ? DepthLabels.at(r->DepthBand) : DefaultDepthLabels().at(r->DepthBand);
}

QString RowPrompt(int row)
{
    const Row* r = RowAt(row);
    return r ? QString::fromLatin1(r->Prompt) : QString();
}

// Writing through this pointer changes the setting without any signal; SetRowColor also announces
// it.
Color* RowColor(int row)
{
    const Row* r = RowAt(row);
    return r ? r->Target : nullptr;
}

// False means nothing changed: the row is out of range or already has that colour. The new value
// is stored before the signal, so directly connected slots read it.
bool SetRowColor(int row, Color color)
{
    Color* target = RowColor(row);
    if (!target || *target == color)
        return false;
    *target = color;
    emit Shell::Changes::Get().DisplayChanged();
    return true;
}

void ResetToDefaults()
{
    Reset();
    emit Shell::Changes::Get().DisplayChanged();
}

} // namespace Game::Display::Colors
