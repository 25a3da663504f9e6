// The edit mark: one call marks the scenario unsaved and announces what changed; a typing that put back all it
// wrote takes its own marks back, and no one else's.
#include "ModelFixture.h"
#include "SignalRecorder.h"

#include "model/Edits.h"

#include <functional>
#include <stdexcept>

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

// A typing writes at each keystroke and ends on the value it began with: the scenario is as saved as it was, unless
// something else was marked meanwhile, or a save wrote a value of the typing's on the way.
TEST_F(EditsTest, ATypingThatPutBackAllItWroteTakesBackOnlyItsOwnMarks)
{
    const auto ship = Add<Unit::CSurfaceUnit>();
    const auto own = [&](TypingMarks& marks) { marks.Run([&] { MarkEdited(ship); }); };
    const struct {
        const char* what;
        bool savedBefore;
        std::function<void(TypingMarks&)> typing;
        bool savedAfter;
    } cases[] = {
        {"its own marks alone", true, [&](TypingMarks& m) { own(m), own(m), own(m); }, true},
        {"unsaved before it", false, [&](TypingMarks& m) { own(m), own(m); }, false},
        {"another edit meanwhile", true, [&](TypingMarks& m) { own(m), MarkEdited(), own(m); }, false},
        {"a deletion meanwhile", true, [&](TypingMarks& m) { own(m), MarkDeleted(ship), own(m); }, false},
        {"saved on the way", true, [&](TypingMarks& m) { own(m), Status::IsScenarioSaved = true, own(m); }, false},
        {"an own edit that failed after its mark", true,
         [&](TypingMarks& m) {
             own(m);
             EXPECT_THROW(m.Run([&] {
                 MarkEdited(ship);
                 throw std::runtime_error("failed");
             }),
                          std::runtime_error);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Status::IsScenarioSaved = c.savedBefore;
        TypingMarks marks;
        c.typing(marks);
        marks.TakenBack();
        EXPECT_EQ(Status::IsScenarioSaved, c.savedAfter);
    }
}

} // namespace
