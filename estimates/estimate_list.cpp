// The list of all estimates, in alphabetical order of their numbers.
#include "estimates/estimate_screen.h"

namespace kesp {

// Each estimate takes two rows: number and name, then the description under the name in column 10.
// Nothing sorts the entries, so a new one must be placed by hand in the order of the numbers,
// where digits come before letters: 87010, then ADMIN.
EstimateScreen EstimateListScreen() {
  return {MakeScreenImage({
              {2, 30, "Your Company Name Here"},
              {3, 35, "List Estimates"},
              {6, 3, "87010"},
              {6, 10, "Ridge Road Lot#3"},
              {7, 10, "Single Family Dwelling, 1850 Sq. Ft."},
              {8, 3, "ADMIN"},
              {8, 10, "Administration Building"},
              {9, 10, "Brackwell Valley College, 4410 Linden Avenue"},
              {22, 3, "End Of File - Press <RETURN>"},
          }),
          ScreenFrame::WithSeparator,
          std::nullopt,
          HelpWindowAt(20, 56,
           {
               "All of the estimates which have been entered into",
               "Tallyframe are displayed in alphabetical order.",
               "",
               "Press <ESC> to return or any key to remove window ...",
           })};
}

}  // namespace kesp
