// Text tags: the lines of each kind in true and perceived form, the choice between them, and where and how the
// block is drawn beside the unit.
#include "SymbologyFixture.h"

#include "symbology/TagLines.h"
#include "symbology/TextBlock.h"
#include "symbology/TextTags.h"

#include <QLocale>
#include <functional>

using namespace Testing;
namespace Display = Game::Display;
namespace Tags = Game::SymbolGenerator::TextTags;

namespace {

class TextTags : public SymbologyTest {
protected:
    void SetUp() override
    {
        SymbologyTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        SymbologyTest::TearDown();
    }

    // Every switch on, and values that show every line form.
    template <class T> std::shared_ptr<T> Full(const char* side = "Blue")
    {
        auto unit = Add<T>(side);
        auto& tag = unit->TextTags;
        tag.TrackNum = tag.Callsign = tag.Name = tag.UnitClass = tag.UnitType = tag.Altitude = tag.Depth =
            tag.CourseSpeed = true;
        tag.AdditionalText = QStringLiteral("Note");
        unit->TrackNumber = 1234;
        unit->Name = QStringLiteral("Rover");
        unit->UnitClass = QStringLiteral("Castle");
        unit->Number = 3;
        unit->UnitType = QStringLiteral("Own Type");
        return unit;
    }
    std::shared_ptr<Game::Perception::CPerception> Record(Game::Unit::CUnit& unit, bool showAll)
    {
        auto record = See(unit, "Blue", "Red", "Seen Type");
        record->ShowName = record->ShowClass = record->ShowAltitude = record->ShowDepth = record->ShowCourseSpeed =
            showAll;
        return record;
    }
};

QString Lines(std::initializer_list<const char*> lines)
{
    QStringList list;
    for (const char* line : lines)
        list << QString::fromUtf8(line);
    return list.join(u'\n');
}

} // namespace

TEST_F(TextTags, LinesOfEachKindTrueAndPerceived)
{
    Display::ShowSide = QStringLiteral("Blue");
    auto air = Full<Game::Unit::CAirUnit>("Red");
    air->Altitude = 12500;
    air->Course = 359.6;
    air->Speed = 350;
    auto ship = Full<Game::Unit::CSurfaceUnit>("Red");
    ship->Course = -1;
    ship->Speed = 12;
    auto vehicle = Full<Game::Unit::CVehicle>("Red");
    vehicle->Course = -1;
    vehicle->Speed = 12;
    auto sub = Full<Game::Unit::CSubsurfaceUnit>("Red");
    sub->Depth = 1234.4;
    sub->Course = 90;
    sub->Speed = 0;
    auto buoy = Full<Game::Unit::CSonobuoy>("Red");
    buoy->Depth = 1500;
    auto site = Full<Game::Unit::CInstallation>("Red");
    auto point = Full<Game::Unit::CReferencePoint>("Red");
    auto land = Full<Game::Unit::CLandFormation>("Red");
    land->Course = 10.5;
    land->Speed = -1;
    for (const auto& unit : Game::UnitArray)
        Record(*unit, true);

    EXPECT_EQ(Tags::CreateAirUnitTag(*air),
              Lines({"TN 1234", "Rover", "3x Castle", "Own Type", "12,500 m", "360 deg", "350 kts", "Note"}));
    EXPECT_EQ(Tags::CreateAirUnitPerceptionTag(*air),
              Lines({"TN 1234", "Rover", "3x Castle", "Seen Type", "12,500 m", "360 deg", "350 kts", "Note"}));
    EXPECT_EQ(Tags::CreateSurfaceUnitTag(*ship),
              Lines({"TN 1234", "Rover", "3x Castle", "Own Type", "Course UNK", "12 kts", "Note"}));
    EXPECT_EQ(Tags::CreateSurfaceUnitPerceptionTag(*ship),
              Lines({"TN 1234", "3x Castle", "Seen Type", "-1 deg", "12 kts", "Note"}));
    EXPECT_EQ(Tags::CreateVehicleTag(*vehicle), Tags::CreateSurfaceUnitTag(*ship));
    EXPECT_EQ(Tags::CreateVehiclePerceptionTag(*vehicle), Tags::CreateSurfaceUnitPerceptionTag(*ship));
    EXPECT_EQ(Tags::CreateSubsurfaceUnitTag(*sub),
              Lines({"TN 1234", "Rover", "3x Castle", "Own Type", "1234 m", "90 deg", "0 kts", "Note"}));
    EXPECT_EQ(Tags::CreateSubsurfaceUnitPerceptionTag(*sub),
              Lines({"TN 1234", "3x Castle", "Seen Type", "1234 m", "90 deg", "0 kts", "Note"}));
    EXPECT_EQ(Tags::CreateSonobuoyTag(*buoy), Lines({"TN 1234", "Rover", "Own Type", "1500 m", "Note"}));
    EXPECT_EQ(Tags::CreateSonobuoyPerceptionTag(*buoy), Lines({"TN 1234", "Rover", "Seen Type", "1500 m", "Note"}));
    EXPECT_EQ(Tags::CreateInstallationTag(*site), Lines({"TN 1234", "Rover", "Own Type", "Note"}));
    EXPECT_EQ(Tags::CreateInstallationPerceptionTag(*site), Lines({"TN 1234", "Rover", "Seen Type", "Note"}));
    EXPECT_EQ(Tags::CreateReferencePointTag(*point), Lines({"TN 1234", "Rover", "Note"}));
    EXPECT_EQ(Tags::CreateReferencePointPerceptionTag(*point), Lines({"TN 1234", "Rover", "Note"}));
    EXPECT_EQ(Tags::CreateLandFormationTag(*land),
              Lines({"TN 1234", "Rover", "Own Type", "11 deg", "Speed UNK", "Note"}));
    EXPECT_EQ(Tags::CreateLandFormationPerceptionTag(*land),
              Lines({"TN 1234", "Seen Type", "11 deg", "-1 kts", "Note"}));
    EXPECT_TRUE(Logged().isEmpty()) << Logged().join('\n').toStdString();
}

TEST_F(TextTags, PerceivedLinesTheRecordWithholds)
{
    Display::ShowSide = QStringLiteral("Blue");
    auto air = Full<Game::Unit::CAirUnit>("Red");
    air->Altitude = -1;
    auto sub = Full<Game::Unit::CSubsurfaceUnit>("Red");
    auto buoy = Full<Game::Unit::CSonobuoy>("Red");
    auto site = Full<Game::Unit::CInstallation>("Red");
    auto point = Full<Game::Unit::CReferencePoint>("Red");
    for (const auto& unit : Game::UnitArray)
        Record(*unit, false);
    EXPECT_EQ(Tags::CreateAirUnitPerceptionTag(*air),
              Lines({"TN 1234", "3x Contacts", "Seen Type", "Altitude UNK", "Course UNK", "Speed UNK", "Note"}));
    EXPECT_EQ(Tags::CreateSubsurfaceUnitPerceptionTag(*sub),
              Lines({"TN 1234", "3x Contacts", "Seen Type", "Depth UNK", "Course UNK", "Speed UNK", "Note"}));
    EXPECT_EQ(Tags::CreateSonobuoyPerceptionTag(*buoy), Lines({"TN 1234", "Seen Type", "Depth UNK", "Note"}));
    EXPECT_EQ(Tags::CreateInstallationPerceptionTag(*site), Lines({"TN 1234", "Seen Type", "Note"}));
    EXPECT_EQ(Tags::CreateReferencePointPerceptionTag(*point), Lines({"TN 1234", "Note"}));
    // A single unit of a class not shown has no class line at all; shown, its class without a count.
    air->Number = 1;
    EXPECT_EQ(Tags::CreateAirUnitPerceptionTag(*air).split(u'\n').size(), 6);
    air->PerceptionArray.front()->ShowClass = true;
    EXPECT_TRUE(Tags::CreateAirUnitPerceptionTag(*air).contains(QStringLiteral("\nCastle\n")));
    // With the record showing altitude, a missing altitude is written as it stands.
    air->PerceptionArray.front()->ShowAltitude = true;
    EXPECT_TRUE(Tags::CreateAirUnitPerceptionTag(*air).contains(QStringLiteral("\n-1 m\n")));
}

TEST_F(TextTags, EmptyAndEdgeLines)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue");
    ship->TrackNumber = 77;
    EXPECT_EQ(Tags::CreateSurfaceUnitTag(*ship), QString()); // every switch off
    ship->TextTags.AdditionalText = QStringLiteral("Only");
    EXPECT_EQ(Tags::CreateSurfaceUnitTag(*ship), QStringLiteral("Only"));
    ship->TextTags.AdditionalText.clear();
    ship->TextTags.TrackNum = true;
    EXPECT_EQ(Tags::CreateSurfaceUnitTag(*ship), QStringLiteral("TN 77"));
    // The name switch with no name gives no line; the type switch with no type an empty one.
    ship->TextTags.Name = ship->TextTags.UnitType = true;
    ship->UnitType.clear();
    EXPECT_EQ(Tags::CreateSurfaceUnitTag(*ship), QStringLiteral("TN 77\n"));
    ship->TextTags.TrackNum = false;
    EXPECT_EQ(Tags::CreateSurfaceUnitTag(*ship), QString());
    // A reference point's true tag writes even an empty name; its perceived tag does not.
    auto point = Add<Game::Unit::CReferencePoint>("Red");
    point->TrackNumber = 9001;
    point->TextTags.TrackNum = point->TextTags.Name = true;
    EXPECT_EQ(Tags::CreateReferencePointTag(*point), QStringLiteral("TN 9001\n"));
    Display::ShowSide = QStringLiteral("Blue");
    See(*point, "Blue", "Red")->ShowName = true;
    EXPECT_EQ(Tags::CreateReferencePointPerceptionTag(*point), QStringLiteral("TN 9001"));
    // The switches of other kinds change nothing: an aircraft shows its name under Callsign only.
    auto air = Add<Game::Unit::CAirUnit>("Blue");
    air->Name = QStringLiteral("Eagle");
    air->TextTags.Name = air->TextTags.Depth = true;
    EXPECT_EQ(Tags::CreateAirUnitTag(*air), QString());
    air->TextTags.Callsign = true;
    EXPECT_EQ(Tags::CreateAirUnitTag(*air), QStringLiteral("Eagle"));
    air->Altitude = 0;
    air->TextTags.Altitude = true;
    EXPECT_EQ(Tags::CreateAirUnitTag(*air), QStringLiteral("Eagle\n0 m"));
    EXPECT_TRUE(Logged().isEmpty());
}

TEST_F(TextTags, PerceivedLineWithoutARecordFailsAndLogs)
{
    Display::ShowSide = QStringLiteral("Blue");
    auto ship = Add<Game::Unit::CSurfaceUnit>("Red");
    ship->TextTags.TrackNum = true;
    EXPECT_EQ(Tags::CreateSurfaceUnitPerceptionTag(*ship), QStringLiteral("TN ") + QString::number(ship->TrackNumber));
    EXPECT_TRUE(Logged().isEmpty());
    ship->TextTags.UnitType = true;
    EXPECT_EQ(Tags::CreateSurfaceUnitPerceptionTag(*ship), QString());
    EXPECT_EQ(Logged(),
              QStringList{QStringLiteral("Exception at Game.SymbolGenerator.TextTags.CreateSurfaceUnitPerceptionTag")});
}

TEST_F(TextTags, TrueOrPerceivedBySideShown)
{
    auto own = Add<Game::Unit::CSurfaceUnit>("blue", {-10, 5});
    auto other = Add<Game::Unit::CInstallation>("Neutral", {10, 5});
    auto point = Add<Game::Unit::CReferencePoint>("Neutral", {-10, -5});
    for (const auto& unit : Game::UnitArray) {
        unit->TextTags.UnitType = true;
        unit->TextTags.Name = true;
        unit->Name = QStringLiteral("Name");
    }
    See(*other, "Blue", "Neutral", "Seen")->ShowName = false;
    Display::ShowSide = QStringLiteral("Blue");
    // Drawn texts differ in width: compare what is drawn with each routine's text drawn alone.
    const auto drawn = [&](const Game::Unit::UnitPtr& unit) {
        return Ink(Paint([&](QPainter& g) { Tags::CreateTextTags(g, unit); })).width();
    };
    own->UnitType = QStringLiteral("Own type of some length");
    other->UnitType = QStringLiteral("A much longer own type name");
    point->UnitType.clear();
    EXPECT_GT(drawn(own), 100);            // true tag: "Name" and its long type
    EXPECT_LT(drawn(other), 40);           // perceived: "Seen", no name
    EXPECT_GT(drawn(point), 20);           // neutral reference point: true tag, its name
    Display::ShowSide = QStringLiteral("All");
    EXPECT_GT(drawn(other), 60);
}

TEST_F(TextTags, PlacementBesideTheUnit)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue", {0, 0});
    ship->TextTags.TrackNum = true;
    ship->TrackNumber = 1111;
    const auto ink = [&] { return Ink(Paint([&](QPainter& g) { Tags::CreateTextTags(g, ship); })); };
    // Default size: 18 pixels right of the unit, the line centred on its height.
    QRect one = ink();
    EXPECT_NEAR(one.left(), 200 + 18, 2);
    EXPECT_NEAR(one.center().y(), 150, 3);
    // Size 24 at scale 1.5: 27 pixels right, larger text; size 8 at 1.0: 10 pixels.
    Display::SymbolScale = 1.5;
    QRect larger = ink();
    EXPECT_NEAR(larger.left(), 200 + 27, 2);
    EXPECT_GT(larger.height(), one.height());
    Display::SymbolScale = 1.0;
    Display::SymbolSize = 8;
    EXPECT_NEAR(ink().left(), 200 + 10, 2);
    // Three lines stay centred on the unit.
    Display::SymbolSize = 24;
    ship->TextTags.UnitType = ship->TextTags.CourseSpeed = true;
    QRect three = ink();
    EXPECT_GT(three.height(), 2 * one.height());
    EXPECT_NEAR(three.center().y(), 150, 4);

    // The label background: the map colour at three quarters strength under the block, text opaque on top.
    Display::ShowLabelBackground = true;
    const QImage white =
        Testing::Render(QSize(Width, Height), Qt::white, [&](QPainter& g) { Tags::CreateTextTags(g, ship); });
    const QColor box = Color(white, three.right() - 2, three.top() + 3); // right of the short first line
    const QColor background = Background();
    EXPECT_NEAR(box.red(), int(background.red() * 0.75 + 255 * 0.25), 3);
    EXPECT_GT(CountColor(white, Game::Display::Colors::TextTagColor.ToQColor(), three, 4), 10);
}

TEST_F(TextTags, EmptyTagLeavesThePainterAsItWas)
{
    auto ship = Add<Game::Unit::CSurfaceUnit>("Blue");
    const QImage image = Paint([&](QPainter& g) {
        QFont font = g.font();
        font.setPixelSize(31);
        g.setFont(font);
        g.setPen(Qt::green);
        Tags::CreateTextTags(g, ship);
        EXPECT_EQ(g.font().pixelSize(), 31);
        EXPECT_EQ(g.pen().color(), QColor(Qt::green));
    });
    EXPECT_TRUE(Ink(image).isNull());
}

// A tag kept from the last repaint is never stale: after any change of what its lines show, the kept text is the
// text made afresh, in the true and in the perceived form.
TEST_F(TextTags, KeptTagFollowsEveryValueItShows)
{
    namespace TagLines = Game::SymbolGenerator::TagLines;
    for (const bool perceived : {false, true}) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        auto air = Full<Game::Unit::CAirUnit>("Red");
        auto sub = Full<Game::Unit::CSubsurfaceUnit>("Red");
        auto buoy = Full<Game::Unit::CSonobuoy>("Red");
        auto airRecord = Record(*air, true), subRecord = Record(*sub, true);
        Record(*buoy, true);
        const struct {
            const char* change;
            std::function<void()> apply;
        } changes[] = {
            {"track number", [&] { air->TrackNumber = 77; }},
            {"name", [&] { air->Name = QStringLiteral("Hawk"); }},
            {"class", [&] { air->UnitClass = QStringLiteral("Falcon"); }},
            {"count", [&] { air->Number = 5; }},
            {"type", [&] { air->UnitType = QStringLiteral("Other Type"); }},
            {"course", [&] { air->Course = 271.4; }},
            {"speed", [&] { air->Speed = 430.6; }},
            {"altitude", [&] { air->Altitude = 10500; }},
            {"depth", [&] { sub->Depth = 120.5; }},
            {"buoy depth", [&] { buoy->Depth = 300; }},
            {"switch", [&] { air->TextTags.UnitClass = false; }},
            {"additional text", [&] { air->TextTags.AdditionalText = QStringLiteral("Low"); }},
            {"record's name", [&] { airRecord->ShowName = false; }},
            {"record's class", [&] { air->TextTags.UnitClass = true, airRecord->ShowClass = false; }},
            {"record's type", [&] { airRecord->ShowAsType = QStringLiteral("Bogey"); }},
            {"record's altitude", [&] { airRecord->ShowAltitude = false; }},
            {"record's depth", [&] { subRecord->ShowDepth = false; }},
            {"record's course", [&] { airRecord->ShowCourseSpeed = false; }},
            {"number format",
             [&] {
                 air->Altitude = 12500;
                 QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
             }},
        };
        const auto expectFresh = [&](const char* after) {
            for (const Game::Unit::CUnit* unit : {static_cast<Game::Unit::CUnit*>(air.get()),
                                                  static_cast<Game::Unit::CUnit*>(sub.get()),
                                                  static_cast<Game::Unit::CUnit*>(buoy.get())}) {
                const auto record = unit->GetCurrentPerception(QStringLiteral("Blue"), false);
                EXPECT_EQ(TagLines::KeptTag(*unit, perceived, record.get()),
                          TagLines::MakeTag(*unit, perceived, record.get()))
                    << "after the " << after << " changed, " << (perceived ? "perceived" : "true");
            }
        };
        expectFresh("start");
        for (const auto& [change, apply] : changes) {
            apply();
            expectFresh(change);
        }
    }
}

// Lines are counted eight code units at a time: breaks at every place, in texts of every length around eight.
TEST(TextBlockLines, CountsEveryBreakWhereverItFalls)
{
    for (int length = 0; length <= 40; ++length)
        for (int at = 0; at < length; at += 3) {
            QString text(length, u'x');
            int breaks = 0;
            for (int i = at; i < length; i += 7, ++breaks)
                text[i] = u'\n';
            text += QChar(0x0a0a); // a code unit holding the newline's byte twice is no break
            EXPECT_EQ(Game::SymbolGenerator::TextBlock::LineCount(text), breaks + 1) << length << " " << at;
        }
}

// Kept blocks hold what a frame draws, however many: a frame of more blocks than the first generation holds draws
// them from the store after two frames, and a kept block still shows its text. A block not drawn again while many
// new ones are is let go.
TEST_F(TextTags, KeptBlocksHoldAFrameOfAnySize)
{
    namespace Block = Game::SymbolGenerator::TextBlock;
    Block::ClearCache();
    constexpr int FrameBlocks = 10000; // more than the first generation holds
    // How many blocks one frame rasterised.
    const auto frame = [&](int from, int count) {
        const qsizetype before = Block::RasterisedSoFar();
        Paint([&](QPainter& g) {
            Block::UseFont(g, 12);
            const Block::Fonts& fonts = Block::FontsOf(g.font());
            for (int i = from; i < from + count; ++i)
                Block::Draw(g, QPointF(10, 20), QString::number(i), fonts);
        });
        return Block::RasterisedSoFar() - before;
    };
    EXPECT_EQ(frame(0, FrameBlocks), FrameBlocks);
    frame(0, FrameBlocks);
    EXPECT_EQ(frame(0, FrameBlocks), 0) << "a frame of many blocks is drawn again from the store";

    const QImage drawn = Paint([&](QPainter& g) {
        Block::UseFont(g, 12);
        Block::Draw(g, QPointF(10, 20), QStringLiteral("4711"), Block::FontsOf(g.font()));
    });
    Block::ClearCache();
    const QImage fresh = Paint([&](QPainter& g) {
        Block::UseFont(g, 12);
        Block::Draw(g, QPointF(10, 20), QStringLiteral("4711"), Block::FontsOf(g.font()));
    });
    EXPECT_EQ(drawn, fresh);

    // Texts that change from frame to frame do not make the store grow: an old block goes.
    frame(0, 1);
    for (int round = 1; round <= 4; ++round)
        frame(round * FrameBlocks, FrameBlocks);
    EXPECT_EQ(frame(0, 1), 1);
}
