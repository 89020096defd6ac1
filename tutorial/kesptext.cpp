#include "tutorial/kesptext.h"

#include <span>
#include <string>

#include "toolkit/bar_menu.h"
#include "toolkit/frame.h"
#include "toolkit/text_window.h"
#include "toolkit/waits.h"
#include "tutorial/screens.h"

namespace kesp::tutorial {
namespace {
// The tutorial's numbered sections: the title screen with the monitor choice,
// and the topic menus with their pages and the hand-over.
constexpr int kTitleSection = 1000;
constexpr int kTopicSection = 1010;

// Esc, or the menu's last entry, which leads back out of it.
bool LeavesMenu(const MenuScreen& menu, int choice) {
  return choice == kEscChoice || choice == static_cast<int>(menu.entries.size()) - 1;
}

class KespText : public ProgramBase {
 public:
  explicit KespText(Machine& host) : ProgramBase(host, std::string(programs::KESPTEXT), HandlerVariant::Short) {}

  void Run() override {
    StartProgram();
    NormalAttribute = MakeTextAttribute(chain.Foreground, chain.Background);
    if (chain.ReturnFlag == Flag::True) {
      StartChoice = 2;  // back from the shell: "HOW DOES IT WORK ?"
    } else {
      errors.Run(kTitleSection, [this] { TitleScreen(); });
    }
    errors.Run(kTopicSection, [this] { TopicMenu(); });
  }

 private:
  void TitleScreen() {
    console.ClearScreen();
    console.SetTextWidth80();
    console.ShowCursor(false);
    console.ClearScreen();
    FrameScreen();
    for (const LogoPoint& point : LogoPoints) {
      if (point.row == -1) break;
      PrintAt(console, {point.row, point.column, "*"});
    }
    PrintAt(console, kTitleProductLine, true);
    PrintAt(console, kTitleDemonstrationLine);

    // The entries stand one a row just inside the window's frame.
    const ScreenRegion& frame = kMonitorWindow;
    const TextWindow window{frame, frame.left + 1, kMonitorEntryWidth, {kMonitorEntries.begin() + 1, kMonitorEntries.end()}};
    const ShownWindow shown(windows, screen, window, {NormalAttribute, NormalAttribute});
    SetNormalColours(console, chain);
    PrintAt(console, {kMonitorHintRow, kPromptColumn, kMonitorHint});
    console.Locate(frame.top, frame.left);  // BAR2's origin: entry n on row top + n
    const int choice = BAR2(console, chain, kMonitorEntries, 1, kMonitorEntryWidth);
    if (choice == kEscChoice) EndToDos();
    KeepMonitorChoice(choice == 1 ? MonitorType::Colour : MonitorType::Monochrome);
  }

  // The monitor choice into the control file. A self-running tour chooses
  // the type whose ready-made record is stored: where the file holds
  // exactly that record, the tour leaves it unwritten, so that a kiosk
  // plays on a read-only control file. A person's choice writes it as ever.
  void KeepMonitorChoice(MonitorType type) {
    const bool tourTyping = machine.listener != nullptr && machine.listener->TourIsTyping();
    if (tourTyping && ReadyMadeMonitorType(machine.files) == type) return;
    WriteControlRecord(machine.files, type);
  }

  // The navigation of the topic menu; ReturnFlag is every menu's KeepChoice.
  void TopicMenu() {
    for (;;) {
      const int choice = OfferMenu(kTopicMenu);
      chain.ReturnFlag = Flag::False;
      if (LeavesMenu(kTopicMenu, choice)) EndToDos();  // Esc, or "RETURN TO DOS"
      TopicChoice = choice;
      switch (choice) {
        case 1:
          SubMenu(kAboutMenu, kAboutPages, AboutChoice);
          break;
        case 2:
          HowDoesItWork();
        case 3:
          SubMenu(kCustomerMenu, kCustomerPages, CustomerChoice);
          break;
        case 4:
          ShowPages(kOrderingPages);
          BackToTopicMenu();
          break;
      }
    }
  }

  // A sub-menu until Esc or its last entry, which lead back to the topic menu;
  // after an entry's pages the sub-menu opens again on that entry.
  void SubMenu(const MenuScreen& menu, std::span<const PageSequence> pages, int& rememberedChoice) {
    for (;;) {
      const int choice = OfferMenu(menu);
      if (LeavesMenu(menu, choice)) {
        BackToTopicMenu();
        return;
      }
      rememberedChoice = choice;
      ShowPages(pages[static_cast<std::size_t>(choice)]);
      chain.ReturnFlag = Flag::True;
      StartChoice = rememberedChoice;
    }
  }

  void BackToTopicMenu() {
    chain.ReturnFlag = Flag::True;
    StartChoice = TopicChoice;
  }

  // The whole menu screen, then BAR1 on it; returns the choice, 0 for Esc.
  int OfferMenu(const MenuScreen& menu) {
    WriteTextScreen(console, colours(), menu.title, menu.introduction);
    PrintAt(console, {menu.hintRow, kPromptColumn, kTopicHint});
    FrameScreen();
    console.Locate(menu.boxRow, menu.boxColumn);
    return BAR1(console, chain, menu.entries, menu.width, chain.ReturnFlag == Flag::True, StartChoice);
  }

  void ShowPages(const PageSequence& pages) {
    for (const Page* page : pages) {
      WriteTextScreen(console, colours(), page->title, page->text);
      PromptRow = page->promptRow;
      ContinuePrompt();
    }
  }

  void ContinuePrompt() {
    console.ShowCursor(false);
    PrintAt(console, {PromptRow, kPromptColumn, kContinuePrompt});
    FrameScreen();
    WaitAnyKey(console);
    console.ClearScreen();
  }

  // Page H, whose key starts the live demonstration; the screen stays as it is.
  [[noreturn]] void HowDoesItWork() {
    WriteTextScreen(console, colours(), kPageH.title, kPageH.text);
    WriteTextRow(console, colours(), kStartDemonstrationLine);
    FrameScreen();
    WaitAnyKey(console);
    chain.ReturnFlag = Flag::False;
    HandOver(programs::KESPMENU);
  }

  [[noreturn]] void EndToDos() {
    console.ClearScreen();
    throw EndOfRun{};
  }

  void FrameScreen() { FRAME(console, kWholeScreen); }

  TutorialColours colours() const { return {chain, scheme}; }

  int NormalAttribute = 0;
  int PromptRow = 0;
  int TopicChoice = 0;
  int AboutChoice = 0;
  int CustomerChoice = 0;
  int StartChoice = 0;  // where the next menu opens while ReturnFlag is true
};

}  // namespace

std::unique_ptr<Program> MakeKespText(Machine& machine) { return std::make_unique<KespText>(machine); }

}  // namespace kesp::tutorial
