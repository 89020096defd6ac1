// The shell's menu tree as a table.
#include "shell/menus.h"

namespace kesp::shell {
namespace {

// Back to the main menu over the screen saved after the main-menu choice.
constexpr BackTo kBackToMainMenu{&ChainState::MainMenuScreen, MenuName::Main};

// The same three reports, shown on screen by KESPDEMO or printed by KESPDMO1.
std::vector<MenuEntry> ReportEntries(Request detail, Request subdivision, Request division) {
  // Both callers pass their three requests in the same order: detail, subdivision, division. The
  // parameters share one type, so a swapped pair would still compile and put the wrong report
  // behind a label. Each label is padded to 32 characters, the width given in the Display and
  // Print rows, so keep the labels and both widths in step.
  return {{"  Detail Report                 ", HandOverTo{detail}},
          {"  Subdivision Report            ", HandOverTo{subdivision}},
          {"  Division Report (Commercial)  ", HandOverTo{division}}};
}

}  // namespace

// Title, box top-left (row, column), width, MenuId, remembered entry, image
// saved after a choice, Esc action, entries.
const std::vector<ShellMenu>& Menus() {
  // The table is built on the first call and shared by later ones. The main menu's image goes to
  // MainMenuScreen and that of a menu below it to SubMenuScreen, so one does not overwrite the
  // other. Change Estimate saves none, because its Esc returns to the Estimate Menu over
  // SubMenuScreen, which must still hold that menu's image. For example, Estimate and then Change
  // An Estimate fills both images; one Esc leads to Estimate, the next to Main. Display and Print
  // open from Main or Estimate, yet their Esc goes to Main either way.
  static const std::vector<ShellMenu> menus = {
      {MenuName::Main, "   Estimating Main Menu  ", 6, 10, 23, "", &RememberedEntries::MainChoice,
       &ChainState::MainMenuScreen, ExitSystem{},
       {{"  Estimating           ", OpenMenu{MenuName::Estimate}},
        {"  Display An Estimate  ", OpenMenu{MenuName::Display}},
        {"  Print An Estimate    ", OpenMenu{MenuName::Print}},
        {"  KPD Database         ", OpenMenu{MenuName::Database}},
        {"  System Setup         ", OpenMenu{MenuName::SystemSetup}},
        {"  Help                 ", OpenHelp{HelpWindowName::General}},
        {"  Exit System          ", ExitSystem{}}}},
      {MenuName::Estimate, "      Estimate Menu      ", 9, 25, 22, "11", &RememberedEntries::EstimateChoice,
       &ChainState::SubMenuScreen, kBackToMainMenu,
       {{"  Add A New Estimate   ", HandOverTo{requests::EA}},
        {"  Change An Estimate   ", OpenMenu{MenuName::ChangeEstimate}},
        {"  Delete An Estimate   ", HandOverTo{requests::ED}},
        {"  List All Estimates   ", HandOverTo{requests::LA}},
        {"  Display An Estimate  ", OpenMenu{MenuName::Display}},
        {"  Print An Estimate    ", OpenMenu{MenuName::Print}},
        {"  Copy An Estimate     ", OpenHelp{HelpWindowName::CopyAnEstimate}},
        {"  Res. Rule-of-Thumb   ", OpenHelp{HelpWindowName::RuleOfThumbEstimate}}}},
      {MenuName::Display, "      Display Menu       ", 9, 25, 32, "13", &RememberedEntries::DisplayChoice,
       &ChainState::SubMenuScreen, kBackToMainMenu, ReportEntries(requests::DRS1, requests::DRS2, requests::DRS3)},
      {MenuName::Print, "        Print Menu       ", 9, 25, 32, "12", &RememberedEntries::PrintChoice,
       &ChainState::SubMenuScreen, kBackToMainMenu, ReportEntries(requests::PRS1, requests::PRS2, requests::PRS3)},
      {MenuName::SystemSetup, "    System Setup Menu    ", 9, 25, 33, "14", &RememberedEntries::SetupChoice,
       &ChainState::SubMenuScreen, kBackToMainMenu,
       {{"  Set Company Name and Address   ", OpenHelp{HelpWindowName::SetCompanyNameAndAddress}},
        {"  Set Printer and Color          ", OpenHelp{HelpWindowName::SetPrinterAndColor}},
        {"  Set G&A and Profit Percent     ", OpenHelp{HelpWindowName::SetProfitPercent}},
        {"  Initialize System              ", OpenHelp{HelpWindowName::InitializeSystem}},
        {"  Rebuild Data Files             ", OpenHelp{HelpWindowName::RebuildDataFiles}}}},
      {MenuName::Database, "    KPD Database Menu    ", 9, 25, 34, "16", &RememberedEntries::DatabaseChoice,
       &ChainState::SubMenuScreen, kBackToMainMenu,
       {{"  Add/Chg/Del Database Cost Item  ", HandOverTo{requests::KPDM}},
        {"  Display Database Cost Items     ", HandOverTo{requests::KPDS}},
        {"  Print Database Cost Items       ", HandOverTo{requests::KPDP}},
        {"  Delete Range Of Cost Items      ", OpenHelp{HelpWindowName::DeleteRangeOfCostItems}},
        {"  Load KPD Database               ", OpenHelp{HelpWindowName::LoadKpdDatabase}},
        {"  Global Update Of Database       ", OpenHelp{HelpWindowName::GlobalUpdateOfDatabase}}}},
      {MenuName::ChangeEstimate, "      Change Estimate    ", 12, 37, 31, "17", &RememberedEntries::ChangeChoice,
       nullptr, BackTo{&ChainState::SubMenuScreen, MenuName::Estimate},
       {{"  Change Estimate Detail       ", HandOverTo{requests::CD}},
        {"  Change Estimate Description  ", HandOverTo{requests::CH}}}},
  };
  // The reference stays valid until static objects are destroyed at exit, so a caller can hold on
  // to a row. Where a row is picked through TableRow, its position must equal the numeric value of
  // its MenuName.
  return menus;
}

}  // namespace kesp::shell
