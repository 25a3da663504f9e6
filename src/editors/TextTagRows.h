// The text-tag panels as data. Eight boxes, each a caption and the CTextTag flag it switches, behave alike on
// every panel; one row per panel class gives the panel's size, the kinds it serves, which boxes it carries with
// their tops, widths and tab places, and the additional-text field's top and tab place. The boxes of a row are
// listed top to bottom, the order in which the kind's tag lists its lines; the tab places do not always follow.
#pragma once

#include "model/TextTag.h"
#include "model/Unit.h"

#include <QSize>
#include <vector>

namespace Editors {

struct TagBox {
    const char* name;    // the control's name, "CheckTrackNum"
    const char* caption; // "Track Number"
    bool Game::UnitSupport::CTextTag::* flag;
};

struct TagBoxPlace {
    const TagBox* box;
    int top;
    int width;
    int tab; // 1 for the first control in tab order
};

struct TextTagRow {
    const char* className; // "ContainerTextTagsAir"
    QSize size;
    std::vector<Game::Unit::Kind> kinds;
    std::vector<TagBoxPlace> boxes; // top to bottom
    int textTop;
    int textTab;
};

inline constexpr const char* TextTagsCaption = "Text Tags";
inline constexpr const char* AdditionalTextName = "TextAddText";
inline constexpr const char* AdditionalTextPlaceholder = "Additional Text";
// Every box and the text field stand at this left edge; the boxes are this high, the field this wide and high.
inline constexpr int TagLeft = 20;
inline constexpr int TagBoxHeight = 20;
inline constexpr int TextWidth = 130;
inline constexpr int TextHeight = 22;

// The eight boxes.
const std::vector<TagBox>& TagBoxes();
// The seven rows.
const std::vector<TextTagRow>& TextTagRows();
// The row of the panel that edits the kind's text tag.
const TextTagRow& TextTagRowOf(Game::Unit::Kind kind);

} // namespace Editors
