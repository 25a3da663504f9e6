// The panels' tables hold together: every kind has its identification and text-tag row, and its active-sensor row
// but the reference point; each row's tab places are a run from 1 with none twice, so Tab reaches every control once.
#include "editors/ActiveSensorRows.h"
#include "editors/IdentificationRows.h"
#include "editors/TextTagRows.h"
#include "model/UnitKinds.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(PanelRowsTest, EveryKindHasOneRowOfEach)
{
    for (const auto& info : Game::Unit::Kinds()) {
        SCOPED_TRACE(info.defaultType);
        int identification = 0, tags = 0;
        for (const auto& row : Editors::IdentificationRows())
            identification += int(std::ranges::count(row.kinds, info.kind));
        for (const auto& row : Editors::TextTagRows())
            tags += int(std::ranges::count(row.kinds, info.kind));
        EXPECT_EQ(identification, 1);
        EXPECT_EQ(tags, 1);
        int emitters = 0;
        for (const auto& row : Editors::ActiveSensorRows())
            emitters += int(std::ranges::count(row.kinds, info.kind));
        EXPECT_EQ(emitters, info.kind == Game::Unit::Kind::ReferencePoint ? 0 : 1) << "none for a reference point";
        EXPECT_EQ(Editors::HasActiveSensors(info.kind), emitters == 1);
    }
}

TEST(PanelRowsTest, TextTagRowsTabThroughEveryControlOnceAndStandTopToBottom)
{
    for (const Editors::TextTagRow& row : Editors::TextTagRows()) {
        SCOPED_TRACE(row.className);
        std::set<int> tabs{row.textTab};
        int top = 0;
        for (const Editors::TagBoxPlace& place : row.boxes) {
            tabs.insert(place.tab);
            EXPECT_GT(place.top, top) << place.box->name;
            top = place.top;
        }
        EXPECT_GT(row.textTop, top);
        EXPECT_EQ(tabs.size(), row.boxes.size() + 1);
        EXPECT_EQ(*tabs.begin(), 1);
        EXPECT_EQ(*tabs.rbegin(), int(row.boxes.size()) + 1);
        EXPECT_LE(row.textTop + Editors::TextHeight, row.size.height());
    }
}

} // namespace
