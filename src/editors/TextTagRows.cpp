/*
 * Holds two static tables, the tag boxes and the panels, where each panel row points at the boxes
 * it carries. A box's caption and flag therefore stand in one place however many panels show it,
 * and TextTagRowOf picks the panel by unit kind.
 */
#include "editors/TextTagRows.h"

#include "editors/PanelRows.h"

namespace Editors {
namespace {

using Game::Unit::Kind;
using Tag = Game::UnitSupport::CTextTag;

// These are indexes into TagBoxes, so both lists must keep the same order: Callsign is 1 and
// boxes[1] is "CheckCallsign". An entry added to only one of them would tie later boxes to the
// wrong flags, and the compiler would not notice.
enum Box { TrackNum, Callsign, Name, Class, Type, Altitude, Depth, CourseSpeed };

// Calling TagBoxes() builds that table if need be, so the panel rows can be built first. The
// address stays valid because the vector is constant and static.
const TagBox* B(Box box)
{
    return &TagBoxes()[box];
}

} // namespace

const std::vector<TagBox>& TagBoxes()
{
    static const std::vector<TagBox> boxes{
        {"CheckTrackNum", "Track Number", &Tag::TrackNum},
        {"CheckCallsign", "Callsign", &Tag::Callsign},
        {"CheckName", "Name", &Tag::Name},
        {"CheckClass", "Number / Class", &Tag::UnitClass},
        {"CheckType", "Unit Type", &Tag::UnitType},
        {"CheckAltitude", "Altitude", &Tag::Altitude},
        {"CheckDepth", "Depth", &Tag::Depth},
        {"CheckCourseSpeed", "Course/Speed", &Tag::CourseSpeed},
    };
    return boxes;
}

const std::vector<TextTagRow>& TextTagRows()
{
    // The last numbers follow from the boxes: the text field stands 32 below the last box, takes
    // the next tab place, and ends up 40 above the panel's bottom. For Air, 198 + 32 = 230, six
    // boxes give tab 7, and the height is 270. Adding a box to a row means changing all three.
    static const std::vector<TextTagRow> rows{
        {"ContainerTextTagsAir", QSize(170, 270), {Kind::Air},
         {{B(TrackNum), 36, 130, 1}, {B(Callsign), 68, 130, 2}, {B(Class), 102, 130, 3}, {B(Type), 134, 130, 4},
          {B(Altitude), 166, 130, 5}, {B(CourseSpeed), 198, 130, 6}},
         230, 7},
        // "Name" comes last of the boxes in tab order, though second on screen.
        {"ContainerTextTagsSub", QSize(170, 270), {Kind::Subsurface},
         {{B(TrackNum), 36, 125, 1}, {B(Name), 68, 100, 6}, {B(Class), 102, 125, 2}, {B(Type), 134, 125, 3},
          {B(Depth), 166, 125, 4}, {B(CourseSpeed), 198, 125, 5}},
         230, 7},
        {"ContainerTextTagsLand", QSize(170, 204), {Kind::LandFormation},
         {{B(TrackNum), 36, 125, 1}, {B(Name), 68, 100, 2}, {B(Type), 100, 100, 3}, {B(CourseSpeed), 132, 100, 4}},
         164, 5},
        {"ContainerTextTagsBuoy", QSize(170, 204), {Kind::Sonobuoy},
         {{B(TrackNum), 36, 125, 1}, {B(Name), 68, 125, 2}, {B(Type), 100, 125, 3}, {B(Depth), 132, 125, 4}},
         164, 5},
        {"ContainerTextTagsSurface", QSize(170, 236), {Kind::Surface},
         {{B(TrackNum), 36, 125, 1}, {B(Name), 68, 125, 2}, {B(Class), 100, 125, 3}, {B(Type), 132, 125, 4},
          {B(CourseSpeed), 164, 125, 5}},
         196, 6},
        {"ContainerTextTagsVehicle", QSize(170, 236), {Kind::Vehicle},
         {{B(TrackNum), 36, 125, 1}, {B(Name), 68, 125, 2}, {B(Class), 100, 125, 3}, {B(Type), 132, 125, 4},
          {B(CourseSpeed), 164, 125, 5}},
         196, 6},
        {"ContainerTextTags", QSize(170, 172), {Kind::Installation, Kind::ReferencePoint},
         {{B(TrackNum), 36, 125, 1}, {B(Name), 68, 100, 2}, {B(Type), 100, 100, 3}},
         132, 4},
    };
    return rows;
}

// Each kind stands in just one row; a second row naming it would never be found, as the search
// stops at the first match.
const TextTagRow& TextTagRowOf(Kind kind)
{
    return RowServing(TextTagRows(), kind, "no text-tag panel for the kind");
}

} // namespace Editors
