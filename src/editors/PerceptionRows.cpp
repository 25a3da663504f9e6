#include "editors/PerceptionRows.h"

#include "editors/PanelRows.h"

namespace Editors {
namespace {

using Game::Unit::Kind;
using Record = Game::Perception::CPerception;

const PerceptionDetail CourseSpeed{"CourseSpeed", "Show Course/Speed", &Record::ShowCourseSpeed};
const PerceptionDetail Altitude{"Altitude", "Show Altitude", &Record::ShowAltitude};
const PerceptionDetail Class{"Class", "Show Class", &Record::ShowClass};
const PerceptionDetail Name{"Name", "Show Name", &Record::ShowName};
// An aircraft's name is its callsign; the record has no flag of its own for it.
const PerceptionDetail Callsign{"Name", "Show Callsign", &Record::ShowName};
const PerceptionDetail Depth{"Depth", "Show Depth", &Record::ShowDepth};
const PerceptionDetail BuoyDepth{"Depth", "Depth", &Record::ShowDepth};

} // namespace

const std::vector<PerceptionRow>& PerceptionRows()
{
    static const std::vector<PerceptionRow> rows{
        // The installation's Red labels and pop-ups stand two pixels left of the mirror of the Blue ones, and its
        // Red labels are numbered 2 and 3.
        {"ContainerPerception", 180, {Kind::Installation}, {&Name}, 101, 134, 260, 0, -1, 2},
        // The aircraft's Red "Show Side" row stands a pixel lower, its "Show Type" row level with the Blue one.
        {"ContainerPerceptionAir", 275, {Kind::Air}, {&CourseSpeed, &Altitude, &Class, &Callsign}, 196, 229, 262, 1,
         0, 4},
        {"ContainerPerceptionSub", 276, {Kind::Subsurface}, {&CourseSpeed, &Depth, &Class, &Name}, 197, 230, 262, 0,
         -1, 4},
        {"ContainerPerceptionBuoy", 179, {Kind::Sonobuoy}, {&BuoyDepth}, 101, 134, 262, 0, -1, 4},
        {"ContainerPerceptionSurface", 244, {Kind::Surface, Kind::Vehicle}, {&CourseSpeed, &Class, &Name}, 165, 198,
         262, 0, -1, 4},
        {"ContainerPerceptionSurfaceNoClass", 211, {Kind::LandFormation}, {&CourseSpeed, &Name}, 133, 166, 262, 0, -1,
         4},
    };
    return rows;
}

const PerceptionRow& PerceptionRowOf(Kind kind)
{
    return RowServing(PerceptionRows(), kind, "no perception panel for the kind");
}

const QStringList& ShownSideRows()
{
    static const QStringList rows{QStringLiteral("Unknown"), QStringLiteral("Neutral"), QStringLiteral("Blue"),
                                  QStringLiteral("Red")};
    return rows;
}

} // namespace Editors
