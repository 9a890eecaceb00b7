#pragma once
// The main window's menu tree: every item with its name, its parent and its
// captions in both languages, in menu order.
#include <QString>
#include <vector>

namespace shell {

struct ItemMenu {
    const char* nombre;    // e.g. "mnuArchivo", "mnuFile(1)"
    const char* padre;     // "" for a menu-bar item
    const char* es;        // Spanish caption ("-" for a separator)
    const char* en;        // English caption
    bool fijo = false;     // never re-captioned
};

const std::vector<ItemMenu>& arbolMenus();

} // namespace shell
