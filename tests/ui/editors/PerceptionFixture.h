// The Perception tab on the real widgets, offscreen: the main window open on a loaded referee scenario, and a test
// host standing in for the unit's editor window with the perception panel of the unit's kind at its place (and,
// where a test changes the unit's side, the Identification panel beside it); the host's ResetSide resets the
// perception panel, as the editor window's does.
// Records are written relative to the movement clock (2024-05-06 12:00:00).
#pragma once

#include "EditorPanelsFixture.h"
#include "model/PerceptionVersions.h"
#include "ui/editors/PerceptionPanel.h"

#include <QGroupBox>
#include <QLabel>

namespace Testing {

// A record's end a calendar year after its start.
inline constexpr int AYearOn = 1 << 30;

class PerceptionHost : public EditorHost {
public:
    using EditorHost::EditorHost;
    void ResetSide() override
    {
        EditorHost::ResetSide();
        if (perception)
            perception->Reset();
    }
    PerceptionPanel* perception = nullptr;
};

class PerceptionTabTest : public EditorPanelsTest {
protected:
    void TearDown() override
    {
        editor.reset();
        EditorPanelsTest::TearDown();
    }

    // The unit's editor with the perception panel, shown and active.
    PerceptionPanel* OpenPerception(const Game::UnitPtr& unit, bool withIdentification = false)
    {
        editor = std::make_unique<PerceptionHost>(unit);
        editor->perception = editor->Add<PerceptionPanel>(QPoint(20, 38));
        if (withIdentification) {
            editor->Window()->resize(820, 400);
            editorId = editor->Add<IdentificationPanel>(QPoint(550, 38));
        }
        EXPECT_TRUE(editor->Show());
        return editor->perception;
    }

    // A record of the side appended to the unit, from `start` seconds after the movement clock to `end` seconds
    // after it, detected at its start.
    static Game::Perception::PerceptionPtr Give(Game::Unit::CUnit& unit, const char* side, int start,
                                                int end = AYearOn)
    {
        auto record = std::make_shared<Game::Perception::CPerception>(QString::fromLatin1(side));
        record->PositionTimeStart = Game::Status::CurrentPositionTime.AddSeconds(start);
        record->PositionTimeEnd = end == AYearOn ? record->PositionTimeStart.AddYears(1)
                                                 : Game::Status::CurrentPositionTime.AddSeconds(end);
        record->DetectionTime = record->PositionTimeStart;
        unit.PerceptionArray.push_back(record);
        return record;
    }

    std::unique_ptr<PerceptionHost> editor;
    IdentificationPanel* editorId = nullptr;
};

} // namespace Testing
