// The edit mark: one call marks the scenario unsaved and announces what changed.
#include "ModelFixture.h"
#include "SignalRecorder.h"

#include "model/Edits.h"

using namespace Game;

namespace {

class EditsTest : public Testing::ModelTest {};

TEST_F(EditsTest, EachEditMarksUnsavedAndAnnouncesAtOnce)
{
    const auto ship = Add<Unit::CSurfaceUnit>();
    const struct {
        const char* what;
        void (*edit)(const UnitPtr&);
        const char* signal;
        bool namesUnit;
    } cases[] = {
        {"unit edit", [](const UnitPtr& u) { MarkEdited(u); }, "UnitChanged", true},
        {"scenario edit", [](const UnitPtr&) { MarkEdited(); }, "GameChanged", false},
        {"deletion", [](const UnitPtr& u) { MarkDeleted(u); }, "UnitDeleted", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Status::IsScenarioSaved = true;
        Testing::SignalRecorder recorder;

        c.edit(ship);

        EXPECT_FALSE(Status::IsScenarioSaved);
        // On the user-interface thread the receivers have run when the call returns.
        ASSERT_EQ(recorder.Names(), QStringList{QString::fromLatin1(c.signal)});
        EXPECT_EQ(recorder.changes[0].unit, c.namesUnit ? ship : nullptr);
    }
}

} // namespace
