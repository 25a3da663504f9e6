#include "files/PlayerSettings.h"

#include "files/JsonFileText.h"
#include "files/MovementOrders.h"
#include "model/Multiplayer.h"
#include "model/Status.h"
#include "model/Unit.h"
#include "shell/App.h"
#include "shell/Failure.h"
#include "shell/FolderLookup.h"
#include "shell/GameFolders.h"
#include "shell/SameText.h"
#include "shell/SaveFile.h"
#include "view/DisplayFileValues.h"
#include "view/DisplaySettings.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cstring>

namespace Game::File {
namespace PlayerSettings {
namespace {

using namespace Shell::Json;
namespace D = Game::Display;

// Whole numbers from a file, kept far inside long long before they are clamped.
long long Whole(double value)
{
    return (long long)std::clamp(value, -1e15, 1e15);
}

struct Option {
    const char* Key;
    bool* Flag;                 // a switch; nullptr for a number
    double Default;
    Value (*Write)();           // a number's value as written
    void (*Apply)(double);      // a number's value put in force
};

Option Switch(const char* key, bool* flag)
{
    return {key, flag, 0, nullptr, nullptr};
}

// The 32 options in the order they are written; the switches default to false when missing, which is not always
// their value at start.
const std::vector<Option>& Options()
{
    static const std::vector<Option> options{
        Switch("ShowCities", &D::ShowCities),
        Switch("ShowCountries", &D::ShowCountries),
        Switch("ShowWaters", &D::ShowWaters),
        Switch("ShowWaypoints", &D::ShowWaypoints),
        Switch("ShowDepths", &D::ShowDepths),
        Switch("ShowDepthKey", &D::ShowDepthKey),
        Switch("ShowEs", &D::ShowEs),
        Switch("ShowGrid", &D::ShowGrid),
        Switch("ShowScaleBar", &D::ShowScaleBar),
        Switch("ShowWeapons", &D::ShowWeapons),
        Switch("ShowSensors", &D::ShowSensors),
        Switch("ShowSonar", &D::ShowSonar),
        Switch("ShowLabels", &D::ShowLabels),
        Switch("ShowSpeedLeaders", &D::ShowSpeedLeaders),
        Switch("ShowFormations", &D::ShowFormations),
        Switch("ShowTextTags", &D::ShowTextTags),
        Switch("ShowTracks", &D::ShowTracks),
        Switch("ShowTrackTimes", &D::ShowTrackTimes),
        Switch("ShowBrgRng", &D::ShowBrgRng),
        {"CurrentSymbolSet", nullptr, 0, [] { return Value(Game::CurrentSymbolSet); },
         [](double v) {
             if (v >= 0 && v <= 4)
                 Game::CurrentSymbolSet = D::ClampSymbolSet(Whole(v));
         }},
        {"SymbolSize", nullptr, 24, [] { return Value(D::SymbolSize); },
         [](double v) { D::SymbolSize = D::ClampSymbolSize(Whole(v)); }},
        {"SymbolScale", nullptr, 1.0, [] { return Value(D::SymbolScale); },
         [](double v) { D::SymbolScale = D::ClampSymbolScale(v); }},
        {"SymbolThickness", nullptr, 1, [] { return Value(D::SymbolThickness); },
         [](double v) { D::SymbolThickness = D::ClampSymbolThickness(Whole(v)); }},
        {"CurrentUnitOfDistance", nullptr, 0, [] { return Value(D::CurrentUnitOfDistance); },
         [](double v) {
             if (v == D::UnitNauticalMiles || v == D::UnitYards || v == D::UnitMeters)
                 D::CurrentUnitOfDistance = int(v);
         }},
        // The zoom that follows sets the grid row again from itself: a stored row cannot disagree with its zoom.
        {"GridLineIndex", nullptr, 0, [] { return Value(D::GridLineIndex); },
         [](double v) { D::GridLineIndex = D::ClampGridLineIndex(Whole(v)); }},
        {"ZoomScale", nullptr, 1, [] { return Value(D::ZoomScale); },
         [](double v) { D::LoadView(v, D::OffsetX, D::OffsetY); }},
        {"OffsetX", nullptr, 600, [] { return Value(D::OffsetX); },
         [](double v) { D::LoadView(D::ZoomScale, v, D::OffsetY); }},
        {"OffsetY", nullptr, 300, [] { return Value(D::OffsetY); },
         [](double v) { D::LoadView(D::ZoomScale, D::OffsetX, v); }},
        Switch("UseFriendSymbols", &D::UseFriendSymbols),
        Switch("ShowLabelBackground", &D::ShowLabelBackground),
        Switch("ShowOverlays", &D::ShowOverlays),
        Switch("ShowTurnTrackTimes", &D::ShowTurnTrackTimes),
    };
    return options;
}

// The order the reader takes them in: only where a key fails to read does it show.
constexpr const char* ReadOrder[] = {
    "ShowCities", "ShowCountries", "ShowWaypoints", "ShowWaters", "ShowDepths", "ShowDepthKey", "ShowEs",
    "ShowGrid", "ShowScaleBar", "ShowWeapons", "ShowSensors", "ShowLabels", "ShowSonar", "ShowFormations",
    "ShowSpeedLeaders", "ShowTextTags", "ShowTracks", "ShowTrackTimes", "ShowBrgRng", "ShowLabelBackground",
    "ShowOverlays", "ShowTurnTrackTimes", "CurrentSymbolSet", "SymbolSize", "SymbolScale", "SymbolThickness",
    "GridLineIndex", "ZoomScale", "OffsetX", "OffsetY", "CurrentUnitOfDistance", "UseFriendSymbols"};

const Option& OptionOf(const char* key)
{
    for (const Option& option : Options())
        if (std::strcmp(option.Key, key) == 0)
            return option;
    throw Shell::CheckFailed("no such display option");
}

// A text tag entry: the unit's IdNum, then these flags, then the free text.
constexpr bool UnitSupport::CTextTag::*TagFlags[] = {
    &UnitSupport::CTextTag::Name,     &UnitSupport::CTextTag::UnitClass,   &UnitSupport::CTextTag::UnitType,
    &UnitSupport::CTextTag::TrackNum, &UnitSupport::CTextTag::Callsign,    &UnitSupport::CTextTag::Altitude,
    &UnitSupport::CTextTag::CourseSpeed, &UnitSupport::CTextTag::Depth};
constexpr std::size_t TagEntrySize = 10;

// A player's file tags the units of his side and those the side shown has ever been shown.
bool MayTag(const Unit::CUnit& unit, const QString& side, const QString& shownSide)
{
    return Shell::SameText(unit.Side, side) || unit.GetCurrentPerception(shownSide, true) != nullptr;
}

// The IdNum a text tag entry begins with; nothing for an entry that does not begin with a text.
std::optional<QString> TaggedIdNum(Node entry)
{
    if (!entry.IsArray() || entry.Size() == 0 || !(*entry.begin()).IsString())
        return std::nullopt;
    return ToString(*entry.begin());
}

// Whether a player's settings read onto a side file's content were written from the other side's file: both
// sides may play from one folder, which holds one settings file. A file that names no side is the other side's
// when it names a unit that the side loaded would never have written: one under control that is not of that side,
// or one tagged that is neither of that side nor ever shown to it.
bool WrittenForAnotherSide(Node document, const QStringList& controlled, const ScenarioContent& content)
{
    const QString side = GetString(document, "PlayerSide", QString());
    if (!side.isEmpty())
        return !Shell::SameText(side, content.PlayerSide);
    const auto any = [&](auto&& foreign) {
        return std::any_of(content.Units.begin(), content.Units.end(),
                           [&](const UnitPtr& unit) { return unit && foreign(*unit); });
    };
    for (const QString& entry : controlled) {
        const std::optional<std::int64_t> number = MovementOrders::LeadingTrackNumber(entry);
        if (any([&](const Unit::CUnit& unit) {
                return number == unit.TrackNumber && !Shell::SameText(unit.Side, content.PlayerSide);
            }))
            return true;
    }
    if (const std::optional<Node> tags = Find(document, "TextTags"); tags && tags->IsArray())
        for (const Node entry : *tags) {
            const std::optional<QString> idNum = TaggedIdNum(entry);
            if (idNum && any([&](const Unit::CUnit& unit) {
                    return unit.IdNum == *idNum && !MayTag(unit, content.PlayerSide, content.PlayerSide);
                }))
                return true;
        }
    return false;
}

} // namespace

bool IsViewKey(const char* key)
{
    // The grid row follows the zoom.
    for (const char* view : {"ZoomScale", "OffsetX", "OffsetY", "GridLineIndex"})
        if (std::strcmp(key, view) == 0)
            return true;
    return false;
}

Value SaveDisplayOptions()
{
    Value object = Value::object();
    for (const Option& option : Options())
        object[option.Key] = option.Flag ? Value(*option.Flag) : option.Write();
    return object;
}

Value SaveTextTags()
{
    Value entries = Value::array();
    for (const UnitPtr& unit : UnitArray) {
        Shell::Check(unit != nullptr, "missing unit");
        if (!MayTag(*unit, Status::PlayerSide, Display::ShowSide))
            continue;
        Value entry = Value::array({FromString(unit->IdNum)});
        for (const auto flag : TagFlags)
            entry.push_back(unit->TextTags.*flag);
        entry.push_back(FromString(unit->TextTags.AdditionalText));
        entries.push_back(std::move(entry));
    }
    return entries;
}

Value SaveUnitsUnderControl()
{
    Value list = Value::array();
    for (const QString& text : Multiplayer::UnitsUnderControl)
        list.push_back(FromString(text));
    return list;
}

Value BuildDocument()
{
    Value document = Value::object();
    document["File"] = "Player_Settings";
    document["Display_Options"] = SaveDisplayOptions();
    if (!Status::IsRefereeMode) {
        document["PlayerSide"] = FromString(Status::PlayerSide);
        document["PlayerName"] = FromString(Multiplayer::PlayerName);
        document["TextTags"] = SaveTextTags();
        document["UnitsUnderControl"] = SaveUnitsUnderControl();
    }
    return document;
}

DisplayValues LoadDisplayOptions(Node options)
{
    DisplayValues values;
    Shell::Guarded("Game.File.PlayerSettings.LoadDisplayOptions", [&] {
        ToObject(options);
        for (const char* key : ReadOrder) {
            const Option& option = OptionOf(key);
            const std::optional<Node> member = Find(options, key);
            // One bad value leaves its option as it is in force and the others are read.
            try {
                const double value =
                    !member ? option.Default : option.Flag ? double(ToBool(*member)) : ToDouble(*member);
                values.emplace_back(option.Key, value);
            } catch (const Error&) {
                App::LogSkipped(
                    QStringLiteral("Display option \"%1\" of the player settings could not be read and is skipped.")
                        .arg(QLatin1String(key)));
            }
        }
    });
    return values;
}

void LoadTextTags(Node entry, const std::vector<UnitPtr>& units)
{
    Shell::Guarded("Game.File.PlayerSettings.LoadTextTags", [&] {
        const Node list = ToArray(entry);
        Shell::Check(list.Size() >= TagEntrySize, "text tag entry too short");
        std::array<Node, TagEntrySize> values;
        std::copy_n(list.begin(), values.size(), values.begin());
        const QString idNum = ToString(values[0]);
        UnitSupport::CTextTag tag;
        for (std::size_t i = 0; i < std::size(TagFlags); ++i)
            tag.*TagFlags[i] = ToBool(values[i + 1]);
        tag.AdditionalText = ToString(values[TagEntrySize - 1]);
        for (const UnitPtr& unit : units)
            if (unit && unit->IdNum == idNum)
                unit->TextTags = tag;
    });
}

QStringList LoadUnitsUnderControl(Node list)
{
    return Shell::Guarded("Game.File.PlayerSettings.LoadUnitsUnderControl", [&] {
        QStringList texts;
        for (const Node text : ToArray(list))
            if (!texts.contains(ToString(text)))
                texts << ToString(text);
        return texts;
    });
}

void ApplyDisplayOptions(const DisplayValues& values)
{
    Shell::Guarded("Game.File.PlayerSettings.ApplyDisplayOptions", [&] {
        for (const auto& [key, value] : values) {
            const Option& option = OptionOf(key);
            if (option.Flag)
                *option.Flag = value != 0;
            else
                option.Apply(value);
        }
    });
}

} // namespace PlayerSettings

QByteArray PlayerSettingsText()
{
    return JsonLine(PlayerSettings::BuildDocument());
}

bool SavePlayerSettings()
{
    return Shell::Guarded("Game.File.SavePlayerSettings", [] {
        Shell::Check(!GameFolder.isEmpty(), "no game folder");
        QString problem;
        const QByteArray text = PlayerSettingsText();
        if (!Shell::WriteWholeFile(QDir(GameFolder).filePath(PlayerSettingsFileName), text, &problem))
            throw Shell::Explained(problem);
        return true;
    });
}

std::optional<OpenedFile> OpenPlayerSettings(const QString& folder)
{
    const QString path = Shell::FindInFolder(folder, PlayerSettingsFileName);
    if (path.isEmpty())
        return std::nullopt;
    return OpenForReading(path);
}

PlayerSettingsReading ReadPlayerSettings(const QString& folder, ScenarioContent& content)
{
    return ReadPlayerSettings(OpenPlayerSettings(folder), content);
}

PlayerSettingsReading ReadPlayerSettings(const std::optional<OpenedFile>& file, ScenarioContent& content)
{
    using namespace Shell::Json;
    PlayerSettingsReading reading;
    if (!file) {
        App::SaveErrorLog(QStringLiteral("Could not find a Player Settings file."));
        return reading;
    }
    reading.Found = true;
    std::optional<Document> document = Shell::Guarded(
        "Game.File.LoadPlayerSettings", [&] { return std::optional<Document>(ReadJsonObject(*file)); });
    if (!document)
        return reading;
    bool foreign = false;
    Shell::Guarded("Game.File.PlayerSettings.LoadFile", [&] {
        // Emptied first: reading the file written just before an update must not list each unit twice.
        content.UnitsUnderControl.clear();
        const std::optional<Node> list = Find(*document, "UnitsUnderControl");
        const QStringList controlled = list ? PlayerSettings::LoadUnitsUnderControl(*list) : QStringList();
        foreign = !content.IsReferee() && PlayerSettings::WrittenForAnotherSide(*document, controlled, content);
        // The other player's name, units and notes are his: this player's export starts afresh, never names a
        // unit of the other side nor writes over the other player's orders under his name, and his map shows
        // none of the other player's plans. The referee writes none of these: a player's notes taken into the
        // referee's game would go on into the other side's file with his next save.
        if (foreign || content.IsReferee()) {
            content.PlayerName = QString();
            return;
        }
        content.PlayerName = GetString(*document, "PlayerName", QString());
        if (const std::optional<Node> tags = Find(*document, "TextTags"))
            for (const Node entry : ToArray(*tags))
                PlayerSettings::LoadTextTags(entry, content.Units);
        content.UnitsUnderControl = controlled;
    });
    if (const std::optional<Node> options = Find(*document, "Display_Options")) {
        reading.Display = PlayerSettings::LoadDisplayOptions(*options);
        // The other side's zoom and centre may rest on a unit this side never perceives.
        if (foreign)
            std::erase_if(*reading.Display, [](const auto& value) { return PlayerSettings::IsViewKey(value.first); });
    }
    return reading;
}

} // namespace Game::File
