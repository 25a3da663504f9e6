// The main menu as data: the six menus in bar order, each with its entries (commands and separators), their
// object names, captions and shortcut texts. The menu bar is built from it and the enabling rules name its items,
// so a caption or a shortcut lives in one place.
#pragma once

#include <QString>
#include <vector>

namespace Game::Menus {

struct MenuEntry {
    QString Name;
    QString Caption;  // "-" for a separator
    QString Shortcut; // empty for none
    bool Checkable = false;

    bool IsSeparator() const { return Caption == QStringLiteral("-"); }
};

struct Menu {
    QString Name;
    QString Caption;
    std::vector<MenuEntry> Entries;
};

// File, Customize, Units, Show Side, Turn Replay and Help, each with its entries in order.
const std::vector<Menu>& MainMenus();

// The command entries of every menu, in bar order (no separators, no menu titles).
std::vector<MenuEntry> Commands();

} // namespace Game::Menus
