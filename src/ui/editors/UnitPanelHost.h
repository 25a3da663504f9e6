// What a unit panel asks of the editor window that holds it. The window implements it and hands itself to each
// panel it makes, so a panel reaches its own window, never one found by the unit's kind.
#pragma once

class UnitPanelHost {
public:
    virtual ~UnitPanelHost() = default;

    // The unit's side changed and its perceptions and bearings were emptied with it: the window's perception and
    // bearing panels show the emptied records.
    virtual void ResetSide() = 0;
};
