// Every way a value enters the scenario refuses one that a save could not write back, or one beyond what the
// editors take, which a move would carry beyond what a save can write: after each, the scenario still saves, with
// the units it held, and the user was told which value was refused.
#include "FilesFixture.h"
#include "editors/WaypointImport.h"
#include "files/FileCommands.h"
#include "files/MovementOrders.h"
#include "files/UnitListWriter.h"
#include "model/UnitPlacement.h"
#include "model/WritableValues.h"
#include "movement/Convoy.h"
#include "movement/WayPointJson.h"
#include "scenario/UnitCopy.h"

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace Testing;
using Shell::Json::Value;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
// What a file can carry, and what only a value in memory can.
const std::vector<double> Large{1e16, 9.2e18, -9.2e18, 1e308};
const std::vector<double> Any{1e16, 9.2e18, -9.2e18, 1e308, NaN, Inf, -Inf};
// Values a file can hold and a save can write, beyond the limits the editors hold a field to.
const std::vector<double> BeyondPosition{1000000.5, -2e6, 9e13};
const std::vector<double> BeyondSpeed{9e15, -16000, 1000001};

class UnwritableValues : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        Fresh();
    }

public:
    // The rich scenario, as loaded; its ship Coventry has two future waypoints.
    void Fresh()
    {
        Game::Reset();
        RichScenario();
        ship = std::dynamic_pointer_cast<Game::Unit::CSurfaceUnit>(Game::UnitArray.at(1));
        ASSERT_TRUE(ship && ship->Name == "Coventry" && ship->FutureWaypoints.size() == 2);
    }

    // The "Units" section a save now writes; the save must succeed.
    Value SavedUnits()
    {
        EXPECT_TRUE(Game::File::SaveFile(GamePath("Referee.json"))) << Logged().join('\n').toStdString();
        return Document(GamePath("Referee.json"))["Units"];
    }

    // A cursor placed at (x, 0), which serves one unit and is then hidden.
    static void PlaceCursor(double x)
    {
        auto placed = std::make_shared<std::optional<QPointF>>(QPointF(x, 0));
        Game::Unit::SetCursorTaker([placed] { return std::exchange(*placed, std::nullopt); });
    }

    // The value in a file of the integer form: scaled as the writer scales it, or as it is where the product
    // would be no number.
    static Value Stored(double value, double scale)
    {
        return std::isfinite(value * scale) ? value * scale : value;
    }

    void WriteJson(const QString& name, const Value& document, bool scrambled = false)
    {
        const QByteArray line = Shell::Json::Dump(document);
        WriteFile(GamePath(name), (scrambled ? Game::File::Scramble(line) : line) + '\n');
    }

    void ImportTemplate(const Value& object)
    {
        WriteJson("Unit.json", object);
        window.chosenFile = GamePath("Unit.json");
        Game::File::Commands::ImportUnit();
    }

    void ImportOrders(const char* key, Value stored)
    {
        Value point = Game::WayPoint::WaypointToJson(ship->FutureWaypoints.front());
        point[key] = std::move(stored);
        const Value entry{{"IdNum", ship->IdNum.toStdString()}, {"Waypoints", Value::array({point})}};
        WriteJson("Orders.json", Value{{"File", "Movement Orders"}, {"Units", Value::array({entry})}});
        window.chosenFile = GamePath("Orders.json");
        Game::File::Commands::ImportMoveOrders();
    }

    // The scenario just saved, with one more unit, a copy of Coventry's entry with the key's value stored, loaded
    // from the referee file or the side file.
    void LoadWithUnit(const char* key, Value stored, bool sideFile)
    {
        Value document = Document(GamePath("Referee.json"));
        Value entry = document["Units"][1];
        entry["IdNum"] = "S999";
        entry[key] = std::move(stored);
        document["Objects"].push_back("S999");
        document["Units"].push_back(entry);
        const QString name = sideFile ? QStringLiteral("Blue.KvScn") : QStringLiteral("Loaded.json");
        if (sideFile)
            document["File"] = "Blue";
        WriteJson(name, document, sideFile);
        ASSERT_TRUE(Game::File::LoadFile(GamePath(name)));
    }

    std::shared_ptr<Game::Unit::CSurfaceUnit> ship;
};

struct Way {
    const char* name;
    const std::vector<double>* values;
    std::function<void(UnwritableValues&, double)> bring;
    const char* field; // named in the message, or in the log by the readers, whose load message counts
    const std::vector<double>* beyond = nullptr; // refused by the limits, the field named without quotes
    bool namedInLog = false;
};

TEST_F(UnwritableValues, EveryWayInRefusesAValueASaveCouldNotWriteAndSaysWhich)
{
    using Test = UnwritableValues;
    const Way ways[] = {
        {"template speed", &Large,
         [](Test& t, double v) { t.ImportTemplate({{"Domain", "Air"}, {"Type", "Missile SSM"}, {"Speed", v}}); },
         "\"Speed\"", &BeyondSpeed},
        {"template range", &Large,
         [](Test& t, double v) { t.ImportTemplate({{"Domain", "Subsurface"}, {"Type", "Torpedo"}, {"Range", v}}); },
         "\"Range\""},
        {"template at the cursor", &Any,
         [](Test& t, double v) {
             PlaceCursor(v);
             t.ImportTemplate({{"Domain", "Surface"}});
         },
         "X", &BeyondPosition},
        {"paste at the cursor", &Any,
         [](Test& t, double v) {
             Game::Status::SelectedUnit = t.ship;
             Game::Status::IsCopyMode = true;
             Game::Unit::Copy::CopySelectedUnit();
             PlaceCursor(v);
             Game::Unit::Copy::PasteNewUnit();
         },
         "X", &BeyondPosition},
        {"convoy speed", &Large,
         [](Test&, double v) {
             if (std::fabs(v) >= 9.2e18)
                 v = std::copysign(9.2e18, v); // the record holds whole knots in 64 bits
             Game::Convoy::cConvoy convoy;
             convoy.Speed = std::int64_t(v);
             Game::Convoy::BuildConvoy(convoy);
         },
         "Speed", &BeyondSpeed},
        {"convoy at the cursor", &Any,
         [](Test&, double v) {
             PlaceCursor(v);
             Game::Convoy::cConvoy convoy;
             convoy.NumColumns = 3;
             Game::Convoy::BuildConvoy(convoy);
         },
         "X", &BeyondPosition},
        {"orders position", &Large, [](Test& t, double v) { t.ImportOrders("X", Stored(v, 100000)); }, "\"X\"",
         &BeyondPosition},
        {"orders speed", &Large, [](Test& t, double v) { t.ImportOrders("Speed", Stored(v, 1000)); }, "\"Speed\"",
         &BeyondSpeed},
        {"referee file range", &Large, [](Test& t, double v) { t.LoadWithUnit("Range", Stored(v, 100000), false); },
         "Range", nullptr, true},
        {"side file speed", &Large, [](Test& t, double v) { t.LoadWithUnit("Speed", Stored(v, 1000), true); },
         "Speed", nullptr, true},
        {"side file position", &Large, [](Test& t, double v) { t.LoadWithUnit("Y", Stored(v, 100000), true); }, "Y",
         nullptr, true},
    };
    for (const Way& way : ways) {
        std::vector<double> values = *way.values;
        if (way.beyond)
            values.insert(values.end(), way.beyond->begin(), way.beyond->end());
        for (const double value : values) {
            SCOPED_TRACE(std::string(way.name) + " " + QString::number(value).toStdString());
            const bool beyond = way.beyond && std::ranges::count(*way.beyond, value) > 0;
            Fresh();
            const Value before = SavedUnits();
            window.messages.clear();
            const int from = LogSize();

            way.bring(*this, value);

            const QStringList logged = LogMessagesSince(from);
            if (way.namedInLog) {
                EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&](const QString& line) {
                    return line.contains(QStringLiteral(": %1 could not be read").arg(way.field));
                })) << logged.join('\n').toStdString();
            } else {
                ASSERT_EQ(window.messages.size(), 1) << logged.join('\n').toStdString();
                EXPECT_TRUE(window.messages.first().contains(
                    beyond ? QString::fromLatin1(way.field).remove(u'"') + u' ' : QString::fromLatin1(way.field)))
                    << window.messages.first().toStdString();
                EXPECT_FALSE(logged.isEmpty()) << "the refusal is logged too";
            }
            Value after = SavedUnits();
            // The reader leaves the refused entry's unit as the "Objects" section made it, without the value.
            if (way.namedInLog)
                std::erase_if(after.get_ref<Value::array_t&>(),
                              [](const Value& entry) { return entry["IdNum"] == "S999"; });
            EXPECT_EQ(after, before);
            Game::Unit::SetCursorTaker({});
        }
    }
}

// The check of a unit names each value that the unit list writer cannot write back: one it fails on, or an arc's
// number that would come back as no number.
TEST_F(UnwritableValues, TheCheckNamesEveryValueTheWriterCannotWrite)
{
    using namespace Game::Unit;
    auto air = MakeUnit<CAirUnit>();
    air->FutureWaypoints = {Waypoint({1, 1}, 10), Waypoint({2, 2}, 10)};
    air->PastWaypoints = {Waypoint({0, 0}, 10)};
    air->SensorArray = {std::make_shared<Game::RangeGraphics::CArc>()};
    air->WeaponArray = {std::make_shared<Game::RangeGraphics::CArc>(), std::make_shared<Game::RangeGraphics::CArc>()};
    auto boat = MakeUnit<CSubsurfaceUnit>();
    auto base = MakeUnit<CInstallation>();
    struct Case {
        CUnit* unit;
        double* value;
        const char* field;
        bool writerFails;
    };
    const Case cases[] = {
        {base.get(), &base->Location.rx(), "X", true},
        {air.get(), &air->Location.ry(), "Y", true},
        {air.get(), &air->Altitude, "Altitude", true},
        {boat.get(), &boat->Depth, "Depth", true},
        {boat.get(), &boat->Speed, "Speed", true},
        {boat.get(), &boat->Course, "Course", true},
        {boat.get(), &boat->Range, "Range", true},
        {air.get(), &air->PastWaypoints[0]->Location.rx(), "past waypoint 1 X", true},
        {air.get(), &air->FutureWaypoints[1]->Speed, "future waypoint 2 Speed", true},
        {air.get(), &air->FutureWaypoints[0]->Course, "future waypoint 1 Course", true},
        {air.get(), &air->FutureWaypoints[1]->AltitudeDepth, "future waypoint 2 AltitudeDepth", true},
        {air.get(), &air->FutureWaypoints[0]->Location.ry(), "future waypoint 1 Y", true},
        {air.get(), &air->SensorArray[0]->MaxRange, "sensor arc 1 MaxRange", false},
        {air.get(), &air->WeaponArray[1]->StartAngle, "weapon arc 2 StartAngle", false},
        {air.get(), &air->WeaponArray[0]->MinRange, "weapon arc 1 MinRange", false},
        {air.get(), &air->WeaponArray[0]->ArcAngle, "weapon arc 1 ArcAngle", false},
    };
    for (const Case& c : cases) {
        for (const double value : c.writerFails ? Any : std::vector<double>{NaN, Inf, -Inf}) {
            SCOPED_TRACE(std::string(c.field) + " " + QString::number(value).toStdString());
            ASSERT_FALSE(FirstUnwritable(*c.unit).has_value());
            const double kept = std::exchange(*c.value, value);
            const std::optional<UnwritableValue> found = FirstUnwritable(*c.unit);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->Field, c.field);
            if (c.writerFails) {
                EXPECT_ANY_THROW(Game::File::Referee::UnitToJson(*c.unit, true));
            } else {
                const QByteArray written = Shell::Json::Dump(Game::File::Referee::UnitToJson(*c.unit, true));
                EXPECT_TRUE(written.contains(":null")) << written.toStdString();
            }
            *c.value = kept;
        }
    }
    EXPECT_EQ(Describe({"Speed", 1e16}), "Speed 1e+16 is too large to be saved");
    EXPECT_EQ(Describe({"X", NaN}), "X is not a number");
    EXPECT_EQ(Describe({"Speed", 9e15, Game::Measure::Speed}), "Speed 9e+15 is not within 0 to 1,000,000 knots");
    EXPECT_EQ(Describe({"X", NaN, Game::Measure::Position}), "X is not a number");
}

// The check holds each field that has a row in the limits to it, the same rows the editors hold their fields to:
// a value just beyond is refused and named, the limit itself is taken.
TEST_F(UnwritableValues, TheCheckHoldsEachFieldToTheEditorsLimits)
{
    using namespace Game::Unit;
    auto air = MakeUnit<CAirUnit>();
    air->FutureWaypoints = {Waypoint({1, 1}, 10), Waypoint({2, 2}, 10)};
    air->PastWaypoints = {Waypoint({0, 0}, 10)};
    auto boat = MakeUnit<CSubsurfaceUnit>();
    boat->FutureWaypoints = {Waypoint({1, 1}, 10)};
    const struct {
        CUnit* unit;
        double* value;
        const char* field;
        double limit;  // taken
        double beyond; // refused
    } cases[] = {
        {air.get(), &air->Location.rx(), "X", 1e6, 1000000.01},
        {air.get(), &air->Location.ry(), "Y", -1e6, -1000000.01},
        {air.get(), &air->Altitude, "Altitude", 1e6, 1.5e6},
        {boat.get(), &boat->Depth, "Depth", -1e6, -2e6},
        {boat.get(), &boat->Speed, "Speed", 1e6, 1e6 + 1},
        {boat.get(), &boat->Speed, "Speed", 0, -16000},
        {air.get(), &air->Range, "Range", 1e6, 1e7},
        {air.get(), &air->Range, "Range", -1, -5}, // -1 stands for no limit
        {air.get(), &air->PastWaypoints[0]->Location.rx(), "past waypoint 1 X", -1e6, -9e13},
        {air.get(), &air->FutureWaypoints[1]->Speed, "future waypoint 2 Speed", 1e6, 9e15},
        {air.get(), &air->FutureWaypoints[0]->Speed, "future waypoint 1 Speed", 0, -0.5},
        {air.get(), &air->FutureWaypoints[1]->AltitudeDepth, "future waypoint 2 AltitudeDepth", 1e6, 2e6},
        {boat.get(), &boat->FutureWaypoints[0]->AltitudeDepth, "future waypoint 1 AltitudeDepth", -1e6, -2e6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.beyond));
        const double kept = std::exchange(*c.value, c.limit);
        EXPECT_FALSE(FirstUnwritable(*c.unit).has_value());
        *c.value = c.beyond;
        const std::optional<UnwritableValue> found = FirstUnwritable(*c.unit);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->Field, c.field);
        EXPECT_TRUE(Describe(*found).contains(" is not within ")) << Describe(*found).toStdString();
        *c.value = kept;
    }
}

// An offset import carries the lender's route by the distance between the units: a route carried beyond the
// positions the editors take is refused, and the edited unit keeps its own.
TEST_F(UnwritableValues, ARouteImportedTooFarIsRefused)
{
    ship->Location = QPointF(9e5, 0);
    auto lender = AddUnit<Game::Unit::CSurfaceUnit>({"Blue", {-9e5, 0}});
    lender->FutureWaypoints = {Waypoint({-9e5, 1}, 10), Waypoint({9e5, 0}, 10)};
    const Value before = SavedUnits();

    EXPECT_TRUE(Editors::ImportedRoute(*ship, *lender, false).has_value()) << "the exact route lies where it lies";
    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_FALSE(Editors::ImportedRoute(*ship, *lender, true).has_value());
    EXPECT_EQ(window.messages, QStringList{QStringLiteral("Could not import the waypoints of TN %1: waypoint 2 X 2700000 "
                                                          "is not within -1,000,000 to 1,000,000 nmi.")
                                               .arg(Game::Unit::Description(*lender))});
    EXPECT_EQ(SavedUnits(), before);
}

} // namespace
