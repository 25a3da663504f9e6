// Identities, track numbers and the unit-type lists.
#include "ModelFixture.h"

#include "model/UnitKinds.h"
#include "model/UnitNumbers.h"
#include "model/UnitTypes.h"

using namespace Game;
using namespace Game::Unit;

namespace {

// The tests count from number one without resetting anything themselves, so they rely on the
// counters being fresh when a test begins.
class IdentityTest : public Testing::ModelTest {};

TEST_F(IdentityTest, IdNumbersAreZeroFilledToThreeDigits)
{
    QStringList seen;
    for (int n = 1; n <= 1000; ++n) {
        const QString text = GetNextIdNum();
        // Samples both sides of each change in length. Filling adds zeros up to three digits and
        // cuts nothing, so 1000 has four.
        if (n == 1 || n == 9 || n == 10 || n == 99 || n == 100 || n == 1000)
            seen << text;
    }
    EXPECT_EQ(seen, (QStringList{"001", "009", "010", "099", "100", "1000"}));
}

TEST_F(IdentityTest, ResetDrawsTheTrackCounterFrom1001To7001)
{
    // The start of the track counter is drawn at random, so many fixed seeds are tried and each
    // must stay within 1001 to 7001, both ends included. The id counter and the players' counter
    // always restart at the same values.
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        App::Randomizer().Seed(seed);
        ResetNumbers();
        EXPECT_GE(CurrentTrackNumber, 1001);
        EXPECT_LE(CurrentTrackNumber, 7001);
        EXPECT_EQ(LastId, 0);
        EXPECT_EQ(CurrentPlayerTrackNumber, 9000);
    }
}

TEST_F(IdentityTest, FirstUnitAfterAResetIsNumberOne)
{
    const auto counter = CurrentTrackNumber;
    auto unit = std::make_shared<CAirUnit>();
    EXPECT_EQ(unit->IdNum, QStringLiteral("A001"));
    // The counter holds the last number given out, not the next one. A draw of 1001 therefore
    // makes the first unit 1002, and the highest draw makes it 7002.
    EXPECT_EQ(unit->TrackNumber, counter + 1);
    EXPECT_GE(unit->TrackNumber, 1002);
    EXPECT_LE(unit->TrackNumber, 7002);
}

TEST_F(IdentityTest, OneCounterRunsOnAcrossTheKinds)
{
    // The id number is shared by all kinds and only the letter differs, so the order in which
    // units are created decides their numbers: A001, S002, B003 and not B001.
    auto a = std::make_shared<CAirUnit>();
    auto s = std::make_shared<CSurfaceUnit>();
    auto b = std::make_shared<CSonobuoy>();
    EXPECT_EQ(a->IdNum, QStringLiteral("A001"));
    EXPECT_EQ(s->IdNum, QStringLiteral("S002"));
    EXPECT_EQ(b->IdNum, QStringLiteral("B003"));
    EXPECT_EQ(s->TrackNumber, a->TrackNumber + 1);
    EXPECT_EQ(b->TrackNumber, s->TrackNumber + 1);
}

TEST_F(IdentityTest, PlayersFirstReferencePointIs9001AfterTheRefereeDraw)
{
    const auto counter = CurrentTrackNumber;
    auto point = std::make_shared<CReferencePoint>();
    // Creating the point has already used up a number of the common counter, and the player's
    // number then replaces it. That is why the common counter stands one higher although no unit
    // shows that number.
    point->TrackNumber = GetNextPlayerTrackNumber();
    EXPECT_EQ(point->TrackNumber, 9001);
    EXPECT_EQ(CurrentTrackNumber, counter + 1);
    EXPECT_EQ(GetNextPlayerTrackNumber(), 9002);
}

TEST_F(IdentityTest, KindsCarryTheirLetterAndDefaultType)
{
    // Pairs each letter with its kind and the type a new unit starts with. A new kind needs a row
    // here to be covered.
    struct Case {
        char letter;
        Kind kind;
        const char* type;
    } cases[] = {
        {'A', Kind::Air, "Aircraft"},         {'S', Kind::Surface, "Surface Ship"},
        {'U', Kind::Subsurface, "Subsurface"}, {'I', Kind::Installation, "Installation"},
        {'R', Kind::ReferencePoint, "Reference Point"}, {'B', Kind::Sonobuoy, "Sonobuoy"},
        {'L', Kind::LandFormation, "Formation"}, {'V', Kind::Vehicle, "Vehicle"},
    };
    for (const auto& c : cases) {
        auto unit = MakeUnit(QLatin1Char(c.letter));
        // Stops the test on null, because the lines after it dereference the unit.
        ASSERT_NE(unit, nullptr) << c.letter;
        EXPECT_EQ(unit->GetKind(), c.kind);
        EXPECT_EQ(unit->IdNum.front(), QLatin1Char(c.letter));
        EXPECT_EQ(unit->UnitType, QString::fromLatin1(c.type));
        EXPECT_EQ(KindOfLetter(QChar(QLatin1Char(c.letter)).toLower()), c.kind) << "letters ignore case";
        // IsMovable answers from the kind alone, so it must agree with the class: it is true
        // exactly where the object derives from CMovableUnit.
        EXPECT_EQ(IsMovable(c.kind), std::dynamic_pointer_cast<CMovableUnit>(unit) != nullptr);
    }
    // An unknown letter gives a null unit and an empty id gives no kind, so callers have to check
    // both. In "u017" the first letter decides, in either case.
    EXPECT_EQ(MakeUnit(QLatin1Char('X')), nullptr);
    EXPECT_EQ(KindOfIdNum(QString()), std::nullopt);
    EXPECT_EQ(KindOfIdNum(QStringLiteral("u017")), Kind::Subsurface);
}

// Refills the type lists before each test. They are shared by the whole process and the init
// functions append, so without this the names would pile up from test to test.
class TypeListTest : public Testing::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // Emptying has to come before InitAllTypes, which does not do it itself.
        for (QStringList* list : Lists())
            list->clear();
        InitAllTypes();
    }
    // Points at the real lists, not at copies, so that SetUp can empty them. A list that
    // InitAllTypes fills but that is not named here would keep growing.
    static std::vector<QStringList*> Lists()
    {
        return {&AirTypes,          &SurfaceTypes,       &SubsurfaceTypes,     &InstallationTypes,
                &SonobuoyTypes,     &ReferencePointTypes, &LandFormationTypes, &VehicleTypes};
    }
};

TEST_F(TypeListTest, ListsHoldTheirNamesInOrder)
{
    // Both the names and their order count, since the first entry is the type a new unit gets.
    // Names need not be unique across lists: "Radar", "SSM" and "SAM" are both installations and
    // vehicles, so a type says little without its kind.
    EXPECT_EQ(AirTypes,
              (QStringList{"Aircraft", "AC Attack", "AC Bomber", "AC Transport", "AC Command Post", "AC Fighter",
                           "AC SAR", "AC EW", "AC Tanker", "AC Patrol", "AC Recon", "AC ASW", "AC AEW", "AC Drone",
                           "Helicopter", "Helo ASW", "Helo Attack", "Helo Transport", "ComAir", "Missile",
                           "Missile AAM", "Missile ASM", "Missile SAM", "Missile SSM"}));
    EXPECT_EQ(SurfaceTypes, (QStringList{"Surface Ship", "Carrier", "Battleship", "Cruiser", "Destroyer",
                                         "Frigate", "Patrol", "LHD", "Landing Craft", "Troop Ship", "Tanker/Oiler",
                                         "Support", "Auxiliary", "MCM", "Hospital", "Merchant", "Fishing"}));
    EXPECT_EQ(SubsurfaceTypes,
              (QStringList{"Subsurface", "Submarine", "Sub Diesel", "Sub Diesel Attack", "Sub Diesel Missile",
                           "Sub Diesel Ballistic Missile", "Sub Nuclear", "Sub Nuclear Attack",
                           "Sub Nuclear Missile", "Sub Nuclear Ballistic Missile", "Mine", "Torpedo", "Fish"}));
    EXPECT_EQ(InstallationTypes, (QStringList{"Installation", "Military", "Civilian", "Airfield", "Port", "Radar",
                                              "Communications", "SSM", "SAM", "EW"}));
    EXPECT_EQ(SonobuoyTypes, (QStringList{"Sonobuoy", "BT", "LOFAR", "RO", "DIFAR", "VLAD", "DICASS",
                                          "Ambient Noise", "CASS", "ADAR"}));
    EXPECT_EQ(ReferencePointTypes, (QStringList{"Reference Point", "Datum"}));
    EXPECT_EQ(LandFormationTypes, (QStringList{"Formation", "Infantry", "Armor"}));
    EXPECT_EQ(VehicleTypes, (QStringList{"Vehicle", "Radar", "SSM", "SAM", "AAA"}));
}

TEST_F(TypeListTest, EveryNewUnitsTypeIsFoundAtPositionZero)
{
    for (const auto& info : Kinds()) {
        auto unit = MakeUnit(info.kind);
        // indexOf gives -1 for a name that is not in the list, so this catches a default type that
        // is misspelled as well as one that has lost its first place.
        EXPECT_EQ(TypeList(info.kind).indexOf(unit->UnitType), 0) << info.defaultType;
    }
}

TEST_F(TypeListTest, InitAppendsWithoutEmptying)
{
    // SetUp has already filled the list with three names; the second call adds the same three
    // again, so there are six and the first name returns at index 3.
    InitLandFormationTypes();
    EXPECT_EQ(LandFormationTypes.size(), 6);
    EXPECT_EQ(LandFormationTypes.at(3), QStringLiteral("Formation"));
}

} // namespace
