// The folders under src/ stand in floors: a file includes only headers of its own floor and the floors below it,
// so the records never reach the painters that draw them, nor the painters the canvas that orders them. This test
// reads every #include under src/ against the table; a file that reaches up is named with its line.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// From the ground up; the folders of one floor may include each other.
const std::vector<QStringList> Floors{
    {"shell"},                              // start-up plumbing, log, settings, JSON, times, numbers
    {"model"},                              // the game state and the unit records
    {"movement", "formations", "sensing"},  // what moves the units and what they hold on each other
    {"view"},                               // where on the canvas, in what colour, through which pixel path
    {"maps", "symbology"},                  // the painters of maps, units, routes, bearings and arcs
    {"scenario"},                           // the scenario as a whole: its resets, its content, unit copies
    {"canvas"},                             // the layer table, the mouse, keys and menus of the map canvas
    {"editors"},                            // what the unit editors share
    {"files"},                              // the documents and their readers and writers
    {"app"},                                // start-up and config.json
    {"ui"},                                 // the widgets
};

// The records a unit owns: the model holds them by value, so it may include them; they include only the
// ground and the model themselves.
const QStringList OwnedRecords{"movement/WayPoint.h", "sensing/Arc.h", "sensing/Bearing.h"};

int FloorOf(const QString& folder)
{
    for (std::size_t i = 0; i < Floors.size(); ++i)
        if (Floors[i].contains(folder))
            return int(i);
    return -1;
}

struct Include {
    QString file; // relative to src/
    int line;
    QString header; // as written
};

std::vector<Include> ProjectIncludes(const QDir& src)
{
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([a-z]+/[^"]+)")re"));
    std::vector<Include> found;
    QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const auto match = include.match(QString::fromUtf8(file.readLine()));
            if (match.hasMatch())
                found.push_back({src.relativeFilePath(path), line, match.captured(1)});
        }
    }
    return found;
}

QString FolderOf(const QString& path)
{
    const int slash = path.indexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

// Why the include breaks the floors, or nothing when it keeps them.
QString Breach(const Include& inc)
{
    const QString from = FolderOf(inc.file), to = FolderOf(inc.header);
    if (from.isEmpty())
        return {}; // main.cpp stands on the roof
    const int fromFloor = FloorOf(from), toFloor = FloorOf(to);
    if (fromFloor < 0)
        return QStringLiteral("the folder %1 is on no floor").arg(from);
    if (toFloor < 0)
        return QStringLiteral("the folder %1 is on no floor").arg(to);
    if (OwnedRecords.contains(inc.file) && toFloor > FloorOf(QStringLiteral("model")))
        return QStringLiteral("a record the model owns includes above the model");
    if (toFloor <= fromFloor)
        return {};
    if (from == QStringLiteral("model") && OwnedRecords.contains(inc.header))
        return {};
    return QStringLiteral("%1 stands above %2").arg(to, from);
}

TEST(Floors, EveryIncludeGoesDownOrStaysOnItsFloor)
{
    const QDir src(QStringLiteral(KORVANE_SOURCE_DIR));
    ASSERT_TRUE(src.exists(QStringLiteral("shell"))) << src.path().toStdString();
    const std::vector<Include> includes = ProjectIncludes(src);
    ASSERT_GT(includes.size(), 100u) << "the source tree was not found whole";
    for (const Include& inc : includes) {
        const QString why = Breach(inc);
        EXPECT_TRUE(why.isEmpty()) << inc.file.toStdString() << ":" << inc.line << ": #include \""
                                   << inc.header.toStdString() << "\": " << why.toStdString();
    }
}

TEST(Floors, EveryFolderUnderSrcIsOnAFloor)
{
    const QDir src(QStringLiteral(KORVANE_SOURCE_DIR));
    for (const QString& folder : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_GE(FloorOf(folder), 0) << folder.toStdString();
}

// The table itself, on includes made up to break it: each is caught, each that keeps the floors passes.
TEST(Floors, TheTableCatchesWhatReachesUp)
{
    struct Case {
        const char* file;
        const char* header;
        bool breaks;
    } cases[] = {
        {"shell/App.cpp", "shell/Json.h", false},
        {"shell/App.cpp", "model/Status.h", true},
        {"model/Unit.h", "sensing/Arc.h", false},
        {"model/Unit.h", "sensing/ArcJson.h", true},
        {"sensing/Arc.h", "view/Colors.h", true},
        {"movement/MoveStart.cpp", "formations/FormationMovement.h", false},
        {"formations/FormationCancel.cpp", "movement/MoveStart.h", false},
        {"view/Cursor.cpp", "maps/Map.h", true},
        {"maps/Map.cpp", "view/Colors.h", false},
        {"symbology/RoutePainter.cpp", "movement/WayPoint.h", false},
        {"scenario/GameReset.cpp", "canvas/CanvasLayers.h", true},
        {"canvas/MenuCommands.cpp", "scenario/UnitCopy.h", false},
        {"files/ScenarioReader.cpp", "ui/main/WindowMain.h", true},
        {"ui/main/WindowMain.cpp", "app/StartUp.h", false},
        {"main.cpp", "ui/main/WindowMain.h", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!Breach({QString::fromLatin1(c.file), 1, QString::fromLatin1(c.header)}).isEmpty(), c.breaks)
            << c.file << " -> " << c.header;
}

} // namespace
