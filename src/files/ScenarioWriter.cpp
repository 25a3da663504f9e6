#include "files/ScenarioWriter.h"

#include "files/JsonFileText.h"
#include "files/ScenarioSections.h"
#include "files/SideFileScramble.h"
#include "files/UnitListWriter.h"
#include "formations/FormationsSection.h"
#include "model/Game.h"
#include "model/Status.h"
#include "shell/App.h"
#include "shell/Failure.h"

namespace Game::File::Referee {
namespace {

using Shell::Json::Value;

// A section builder's failure is logged under its own name and fails the whole document.
template <class Build> Value Section(const char* where, Build&& build)
{
    try {
        return build();
    } catch (...) {
        Shell::LogException(QString::fromLatin1(where));
        throw;
    }
}

const QByteArray RefereeStart = QByteArrayLiteral("{\"File\":\"Referee\"");

} // namespace

Value BuildDocument()
{
    Value document = Value::object();
    document["File"] = "Referee";
    document["Korvane Version"] = Shell::Json::FromString(App::Version);
    document["IsIntegerFile"] = true;
    document["Scenario"] = Section("Game.File.Referee.SaveScenario", &SaveScenario);
    document["TypeOfGame"] = Game::TypeOfGame;
    document["Time"] = Section("Game.File.Referee.SaveTime", &SaveTime);
    document["Turns"] = Section("Game.File.Referee.SaveTurns", &SaveTurns);
    document["Objects"] = Section("Game.File.Referee.SaveObjects", &SaveObjects);
    document["Units"] = Section("Game.File.Referee.SaveUnits",
                                [] { return SaveUnits(UnitArray, Status::SaveMovementTracks); });
    // The formations' writer logs its own failure.
    std::optional<Value> formations = Formations::SaveFormations();
    Shell::Check(formations.has_value(), "formations not written");
    document["Formations"] = std::move(*formations);
    return document;
}

QByteArray RefereeText(const Value& document)
{
    return JsonLine(document);
}

// "File" is the first key and "Referee" plain ASCII, so the side's document is the same bytes behind another
// opening: the document is serialized once for all three files.
QByteArray SideText(const QByteArray& refereeText, const QString& side)
{
    Shell::Check(refereeText.startsWith(RefereeStart) && refereeText.endsWith('\n'), "not a referee text");
    const QByteArray opening = QByteArrayLiteral("{\"File\":") + Shell::Json::Dump(Shell::Json::FromString(side));
    const QByteArrayView rest = QByteArrayView(refereeText).sliced(RefereeStart.size()).chopped(1);
    QByteArray text(opening.size() + rest.size() + 1, Qt::Uninitialized);
    ScrambleInto(opening, text.data());
    ScrambleInto(rest, text.data() + opening.size());
    text.back() = '\n';
    return text;
}

} // namespace Game::File::Referee
