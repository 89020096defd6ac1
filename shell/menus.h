#pragma once
// The shell's menu tree: the main menu and its six sub-menus, where each box
// stands, what its entries say and what choosing an entry does.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/chain_state.h"
#include "base/request_codes.h"
#include "shell/screens.h"
#include "toolkit/text_window.h"

namespace kesp::shell {

enum class MenuName { Main, Estimate, Display, Print, SystemSetup, Database, ChangeEstimate };

// The entry at which each menu's highlight starts (used while ReturnFlag is true).
struct RememberedEntries {
  int MainChoice = 0;
  int EstimateChoice = 0;
  int DisplayChoice = 0;
  int PrintChoice = 0;
  int SetupChoice = 0;
  int DatabaseChoice = 0;
  int ChangeChoice = 0;
};

// What an entry (or Esc) does.
struct HandOverTo {  // RequestCode := the request's code, then HandOver to its program
  Request request;
};
struct OpenMenu {  // the target's remembered entry starts again at 1
  MenuName menu;
};
struct OpenHelp {
  HelpWindowName window;
};
struct ExitSystem {};  // ReturnFlag true, back to the tutorial
struct BackTo {        // put a saved screen back and offer an earlier menu
  ScreenBuffer ChainState::*screen;
  MenuName menu;
};
using MenuAction = std::variant<HandOverTo, OpenMenu, OpenHelp, ExitSystem, BackTo>;

struct MenuEntry {
  std::string_view text;  // two blanks, the entry, blanks up to the menu's entry length
  MenuAction action;
};

struct ShellMenu {
  MenuName name;
  std::string_view title;  // kTitleLength characters, blanks included
  int boxRow, boxColumn;
  int width;  // characters the selector shows of each entry
  std::string_view MenuId;  // empty for the main menu
  int RememberedEntries::*remembered;
  ScreenBuffer ChainState::*savedAfterChoice;  // besides ResumeScreen; null when none
  MenuAction esc;
  std::vector<MenuEntry> entries;
};

inline constexpr int kTitleLength = 25;

// The MenuId that stands for the general help window rather than a menu.
inline constexpr std::string_view kGeneralHelpMenuId = "15";

// Every menu, in the order of MenuName.
const std::vector<ShellMenu>& Menus();

const ShellMenu& Menu(MenuName name);

// The sub-menu a MenuId names, or null ("15", the general help window, is no menu).
const ShellMenu* MenuWithId(std::string_view menuId);

// The selector's entry array: index 0 empty, entries from index 1.
std::vector<std::string> EntryArray(const ShellMenu& menu);

// The menu's double-line box with its entries and no highlight.
TextWindow BareBox(const ShellMenu& menu);

}  // namespace kesp::shell
