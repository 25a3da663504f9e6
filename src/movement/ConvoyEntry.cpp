#include "movement/ConvoyEntry.h"

#include "model/Status.h"
#include "model/ValueLimits.h"
#include "shell/NumberFormat.h"
#include "shell/WindowMainLink.h"

#include <cmath>
#include <variant>
#include <vector>

namespace Game::Convoy {
namespace {

// Whole numbers far beyond any grid, course or speed, yet well inside what the builder's sums can hold.
constexpr double LargestEntry = 1e12;

// The whole number typed, or why it is none.
std::variant<std::int64_t, QString> WholeNumber(const QString& text, const QString& label)
{
    const std::optional<double> value = Shell::ReadNumber(text);
    if (!value || std::trunc(*value) != *value)
        return QStringLiteral("%1 must be a whole number.").arg(label);
    if (std::fabs(*value) > LargestEntry)
        return QStringLiteral("%1 is far too large.").arg(label);
    return static_cast<std::int64_t>(*value);
}

} // namespace

std::optional<QString> ReadConvoyFields(const ConvoyFields& fields, cConvoy& convoy)
{
    cConvoy read = convoy;
    const std::vector<std::pair<const QString*, std::int64_t*>> entries{
        {&fields.NumColumns, &read.NumColumns},        {&fields.NumRows, &read.NumRows},
        {&fields.SpaceColumns, &read.DistBetweenCols}, {&fields.SpaceRows, &read.DistBetweenRows},
        {&fields.Course, &read.Course},                {&fields.Speed, &read.Speed}};
    const char* const labels[] = {"Number of Columns",          "Number of Rows", "Space Between Columns (yards)",
                                  "Space Between Rows (yards)", "Course",         "Speed"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto value = WholeNumber(*entries[i].first, QString::fromLatin1(labels[i]));
        if (const auto* refusal = std::get_if<QString>(&value))
            return *refusal;
        *entries[i].second = std::get<std::int64_t>(value);
    }
    // The ships' speed, held to what every other way of making a unit takes.
    if (!IsWithin(double(read.Speed), Measure::Speed))
        return QStringLiteral("The speed must be from %1.").arg(SpanText(Measure::Speed));
    if (auto refusal = RefuseConvoy(read))
        return refusal;
    convoy = std::move(read);
    return std::nullopt;
}

bool ConfirmConvoy(const ConvoyFields& fields)
{
    // The dialog stays open while a move runs: ships made in the middle of a step would be born at the moved
    // clock, which Cancel or Undo then takes back past them, and no move start would know them.
    if (Status::Phase == Status::MovementPhase) {
        Shell::WindowMain().ShowMessage(
            QStringLiteral("A convoy cannot be made while the units move: finish or cancel the move first."));
        return false;
    }
    auto convoy = std::make_shared<cConvoy>();
    if (const auto refusal = ReadConvoyFields(fields, *convoy)) {
        Shell::WindowMain().ShowMessage(*refusal);
        return false;
    }
    // Kept only once its ships stand in the scenario: a failed build leaves no record of a convoy that is not there.
    if (!BuildConvoy(*convoy))
        return false;
    ConvoyArray.push_back(convoy);
    return true;
}

} // namespace Game::Convoy
