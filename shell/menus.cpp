/*
 * Finds menus by name or id and turns their entries into the selector's array or a plain box.
 */
#include "shell/menus.h"

#include "shell/table_row.h"

namespace kesp::shell {

const ShellMenu& Menu(MenuName name) { return TableRow(Menus(), name); }

const ShellMenu* MenuWithId(std::string_view menuId) {
  // A menu without an id is passed over, so an empty menuId finds none.
  for (const ShellMenu& menu : Menus())
    if (!menu.MenuId.empty() && menu.MenuId == menuId) return &menu;
  return nullptr;
}

std::vector<std::string> EntryArray(const ShellMenu& menu) {
  std::vector<std::string> items{""};
  for (const MenuEntry& entry : menu.entries) items.emplace_back(entry.text);
  return items;
}

TextWindow BareBox(const ShellMenu& menu) {
  const int entries = static_cast<int>(menu.entries.size());
  std::vector<std::string> lines = EntryArray(menu);
  // The empty element at index 0 serves the selector only; here it would push the entries down a
  // row.
  lines.erase(lines.begin());
  return {{menu.boxRow, menu.boxColumn, menu.boxRow + entries + 1, menu.boxColumn + menu.width + 1},
          menu.boxColumn + 1, menu.width, std::move(lines)};
}

}  // namespace kesp::shell
