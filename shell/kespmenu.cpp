#include "shell/kespmenu.h"

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "shell/menus.h"
#include "shell/screens.h"
#include "toolkit/bar_menu.h"
#include "toolkit/waits.h"

namespace kesp::shell {
namespace {

// The main-menu entry a hot key jumps to: the keys E D P N S H X stand for
// the entries in their order.
int MainMenuEntry(HotKey key) { return static_cast<int>(key) - static_cast<int>(HotKey::Estimate) + 1; }

class KespMenu final : public ProgramBase {
 public:
  explicit KespMenu(Machine& host) : ProgramBase(host, std::string(programs::KESPMENU) + ".EXE", HandlerVariant::ShellFull) {}

  void Run() override {
    StartProgram();
    errors.Run(kMainSection, [this] {
      CompanyName = kCompanyName;
      Next next{Place::ReEntryPoint};
      for (;;) {
        switch (next.place) {
          case Place::ReEntryPoint: next = ReEntry(); break;
          case Place::MainMenuLoop: next = MainMenuLoop(); break;
          case Place::SubMenu: next = SubMenu(next.menu); break;
        }
      }
    });
  }

 private:
  // The places the flow moves between; it leaves them only by a hand-over.
  enum class Place { ReEntryPoint, MainMenuLoop, SubMenu };
  struct Next {
    Place place;
    MenuName menu = MenuName::Main;  // for SubMenu
  };

  // Where a help window's follow-up comes back in: with ReturnFlag true, the
  // saved screen goes back and the menu named by MenuId is offered again.
  Next ReEntry() {
    MainMenuFresh = true;
    NormalAttribute = MakeTextAttribute(chain.Foreground, chain.Background);
    console.ClearScreen();
    if (chain.ReturnFlag == Flag::True) {
      RestoreScreen(chain.ResumeScreen);
      if (chain.MenuId == kGeneralHelpMenuId) return ShowHelpWindow(HelpWindowName::General);
      if (const ShellMenu* menu = MenuWithId(chain.MenuId)) return {Place::SubMenu, menu->name};
    }
    console.ClearScreen();
    MenuTitle = Menu(MenuName::Main).title;
    DrawShellScreen(console, chain, CompanyName, MenuTitle);
    WriteMenuPrompt(console);
    return {Place::MainMenuLoop};
  }

  Next MainMenuLoop() {
    remembered_.EstimateChoice = 1;
    remembered_.DisplayChoice = 1;
    remembered_.PrintChoice = 1;
    remembered_.SetupChoice = 1;
    remembered_.DatabaseChoice = 1;
    remembered_.ChangeChoice = 1;
    const ShellMenu& menu = Menu(MenuName::Main);
    if (MainMenuFresh) {
      // The bare box, for the hot keys to put back: entries without a highlight.
      const ShownWindow bareBox(windows, screen, BareBox(menu), {NormalAttribute, NormalAttribute});
      SaveScreen(chain.BareMainMenuScreen);
      MainMenuFresh = false;
    }
    return OfferMenu(menu);
  }

  // Drawn over whatever boxes are on the screen already.
  Next SubMenu(MenuName name) {
    const ShellMenu& menu = Menu(name);
    MenuTitle = menu.title;
    DrawShellScreen(console, chain, CompanyName, MenuTitle);
    chain.MenuId = std::string(menu.MenuId);
    return OfferMenu(menu);
  }

  Next OfferMenu(const ShellMenu& menu) {
    const std::vector<std::string> items = EntryArray(menu);
    for (;;) {
      console.Locate(menu.boxRow, menu.boxColumn);
      const MenuOutcome outcome =
          TOLBBAR1(console, chain, items, menu.width, chain.ReturnFlag == Flag::True, remembered_.*menu.remembered,
                   HotKeyLabels());
      Choice = outcome.Choice();
      if (menu.savedAfterChoice != nullptr) SaveScreen(chain.*menu.savedAfterChoice);
      SaveScreen(chain.ResumeScreen);
      switch (outcome.ending) {
        case MenuOutcome::Ending::AltH: continue;  // no menu has an action for it
        case MenuOutcome::Ending::HotKey: return HotKeyAction(outcome.hotKey);
        case MenuOutcome::Ending::Esc: return Perform(menu.esc);
        case MenuOutcome::Ending::Entry: break;
      }
      remembered_.*menu.remembered = Choice;
      const MenuAction& action = menu.entries[static_cast<std::size_t>(Choice - 1)].action;
      if (menu.name == MenuName::Main && !std::holds_alternative<ExitSystem>(action))
        chain.MenuId = std::string(Menu(MenuName::Estimate).MenuId);
      return Perform(action);
    }
  }

  Next Perform(const MenuAction& action) {
    return std::visit(
        [this](const auto& a) -> Next {
          using A = std::decay_t<decltype(a)>;
          if constexpr (std::is_same_v<A, HandOverTo>) {
            chain.RequestCode = std::string(a.request.code);
            HandOver(a.request.program);
          } else if constexpr (std::is_same_v<A, OpenMenu>) {
            remembered_.*Menu(a.menu).remembered = 1;
            return {Place::SubMenu, a.menu};
          } else if constexpr (std::is_same_v<A, OpenHelp>) {
            return ShowHelpWindow(a.window);
          } else if constexpr (std::is_same_v<A, ExitSystem>) {
            chain.ReturnFlag = Flag::True;
            HandOver(programs::KESPTEXT);
          } else {
            RestoreScreen(chain.*a.screen);
            return a.menu == MenuName::Main ? Next{Place::MainMenuLoop} : Next{Place::SubMenu, a.menu};
          }
        },
        action);
  }

  // A hot key jumps to its main-menu entry as if it had just been chosen there,
  // without passing through the main menu loop: remembered entries stay.
  Next HotKeyAction(HotKey key) {
    RestoreScreen(chain.BareMainMenuScreen);
    const ShellMenu& main = Menu(MenuName::Main);
    remembered_.MainChoice = MainMenuEntry(key);
    const MenuEntry& chosen = main.entries[static_cast<std::size_t>(remembered_.MainChoice - 1)];
    SetReverseColours(console, chain);  // the entry as the selector shows a chosen one
    PrintAt(console, {main.boxRow + remembered_.MainChoice, main.boxColumn + 1,
                      chosen.text.substr(0, static_cast<std::size_t>(main.width))});
    SetNormalColours(console, chain);
    if (const auto* open = std::get_if<OpenMenu>(&chosen.action)) return {Place::SubMenu, open->menu};
    return Perform(chosen.action);
  }

  Next ShowHelpWindow(HelpWindowName name) {
    const HelpWindow& window = Window(name);
    {
      const ShownWindow shown(windows, screen, window.window, {scheme.WindowFrameAttr, scheme.WindowTextAttr});
      WaitAnyKey(console);
    }
    chain.ReturnFlag = Flag::True;
    switch (window.followUp) {
      case FollowUp::MainMenu:
        chain.MenuId = std::string(kGeneralHelpMenuId);
        MainMenuFresh = true;
        return {Place::MainMenuLoop};
      case FollowUp::EstimateMenu: return {Place::SubMenu, MenuName::Estimate};
      case FollowUp::ReEntry: break;
    }
    return {Place::ReEntryPoint};
  }

  void SaveScreen(ScreenBuffer& image) { screen.SaveRegion(kWholeScreen, image); }
  void RestoreScreen(const ScreenBuffer& image) { screen.RestoreRegion(kWholeScreen, image); }

  std::string CompanyName;
  std::string MenuTitle;
  int NormalAttribute = 0;
  bool MainMenuFresh = false;
  RememberedEntries remembered_;
  int Choice = 0;
};

}  // namespace

std::unique_ptr<Program> MakeKespMenu(Machine& machine) { return std::make_unique<KespMenu>(machine); }

}  // namespace kesp::shell
