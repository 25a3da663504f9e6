// The pop-ups are rows of one table, read by one chooser.
#include "view/DisplayChoices.h"

#include "model/Game.h"
#include "model/Status.h"
#include "shell/Changes.h"
#include "shell/SameText.h"
#include "view/DisplaySettings.h"

#include <span>

namespace Game::Display::Choices {
namespace {

// Value is a double so that one table type can hold set numbers, sizes, scales and units. The
// values in use, such as 1.5 and 24, are exact in binary, which lets CurrentRow compare with ==.
struct Row {
    const char* Text;
    double Value;
    int Thickness = 0; // scale rows only
};

// The position in an array is the row number the window passes to Choose, and it need not equal
// the value: size row 2 writes 24.
constexpr Row SetRows[]{{"CWS Color Filled", 0}, {"CWS Color Unfilled", 1}, {"CWS Mono Filled", 2}, {"NTDS", 3},
                        {"WW2", 4}};
constexpr Row SizeRows[]{{"Dots", 8}, {"Reduced", 16}, {"Default", 24}, {"Enlarged", 32}};
constexpr Row ScaleRows[]{{"Normal 1.0x", 1.0, 1}, {"Large 1.5x", 1.5, 2}, {"XLarge 2.0x", 2.0, 3}};
constexpr Row DistanceRows[]{{"Nautical Miles", UnitNauticalMiles}, {"Yards", UnitYards}, {"Meters", UnitMeters}};

// The spans view arrays that live as long as the program. A value outside the enumeration gives an
// empty span, so Rows is empty, CurrentRow gives -1 and Choose does nothing.
std::span<const Row> RowsOf(Popup popup)
{
    switch (popup) {
    case Popup::SymbolSet: return SetRows;
    case Popup::SymbolSize: return SizeRows;
    case Popup::SymbolScale: return ScaleRows;
    case Popup::UnitOfDistance: return DistanceRows;
    }
    return {};
}

// The setting as the rows hold it. The scale is compared exactly: 1.25 is no row, and the thickness is not seen.
double ValueInForce(Popup popup)
{
    switch (popup) {
    case Popup::SymbolSet: return double(CurrentSymbolSet);
    case Popup::SymbolSize: return SymbolSize;
    case Popup::SymbolScale: return SymbolScale;
    case Popup::UnitOfDistance: return CurrentUnitOfDistance;
    }
    return -1;
}

void Write(Popup popup, const Row& row)
{
    switch (popup) {
    case Popup::SymbolSet: CurrentSymbolSet = std::int64_t(row.Value); break;
    case Popup::SymbolSize: SymbolSize = int(row.Value); break;
    case Popup::SymbolScale:
        // Scale and line thickness change as a pair before the one announcement, so listeners
        // don't see a new scale with the old thickness: "Large 1.5x" writes 1.5 and 2.
        SymbolScale = row.Value;
        SymbolThickness = row.Thickness;
        break;
    case Popup::UnitOfDistance: CurrentUnitOfDistance = int(row.Value); break;
    }
}

void Announce()
{
    emit Shell::Changes::Get().DisplayChanged();
}
} // namespace

QStringList Rows(Popup popup)
{
    QStringList texts;
    for (const Row& row : RowsOf(popup))
        texts << QString::fromLatin1(row.Text);
    return texts;
}

int CurrentRow(Popup popup)
{
    const std::span<const Row> rows = RowsOf(popup);
    const double value = ValueInForce(popup);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Value == value)
            return int(i);
    return -1;
}

// Unlike the switches below, choosing the row already in force writes and announces again.
void Choose(Popup popup, int row)
{
    const std::span<const Row> rows = RowsOf(popup);
    // The sign is tested before the cast, which would turn -1, the "no row" of CurrentRow, into a
    // huge index.
    if (row < 0 || std::size_t(row) >= rows.size())
        return;
    Write(popup, rows[std::size_t(row)]);
    Announce();
}

bool FriendSymbolsOffered()
{
    return !Status::IsRefereeMode && !Shell::SameText(Status::PlayerSide, QStringLiteral("Blue"));
}

void OpenFriendSymbols()
{
    // This can turn the switch off but never on, so a side that is offered the choice later has to
    // set it again.
    if (!FriendSymbolsOffered() && UseFriendSymbols)
        SetUseFriendSymbols(false);
}

void SetUseFriendSymbols(bool on)
{
    // An unchanged value returns silently, which also stops a loop if a listener answers
    // DisplayChanged by setting the same value.
    if (UseFriendSymbols == on)
        return;
    UseFriendSymbols = on;
    Announce();
}

void SetShowLabelBackground(bool on)
{
    if (ShowLabelBackground == on)
        return;
    ShowLabelBackground = on;
    Announce();
}

} // namespace Game::Display::Choices
