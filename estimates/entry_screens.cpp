// The estimate header and detail entry screens, with their help windows.
#include "estimates/estimate_screen.h"

namespace kesp {

// Shows the same sample estimate as the detail entry screen: number 89-349R, its name, description
// and date are repeated there as separate literals. The two screens can run one after the other
// for a single request, so change a value in both places.
EstimateScreen HeaderEntryScreen() {
  return {MakeScreenImage({
              {2, 30, "Your Company Name Here"},
              {3, 30, "Estimate Header Entry"},
              {6, 3, "1 - Estimate Number:"},
              {6, 25, "89-349R"},
              {7, 3, "2 - Estimate Name:"},
              {7, 25, "River Estates"},
              {8, 3, "3 - Desc:"},
              {8, 14, "Residence for Qarlen"},
              {9, 3, "4 - Date:"},
              {9, 14, "01/08/90"},
              {11, 3, "ENTER FIELD NUMBER, 'DELETE' OR PRESS <RETURN> TO ACCEPT:"},
          }),
          ScreenFrame::WithSeparator,
          std::nullopt,
          HelpWindowAt(20, 56,
           {
               "You may change the name, description or date",
               "information on your estimate with this screen.  You",
               "may also use this screen to delete an estimate from",
               "the system.",
               "",
               "Press <ESC> to return or any key to remove window ...",
           })};
}

// The per-unit figures times the quantity give the extensions at the right,
// and the total is the labor, material and other extensions.
EstimateScreen DetailEntryScreen() {
  // Nothing is calculated here, so a changed figure means changing the others by hand: 0.0608
  // hours times 100 is 6.08, $2.20 gives $220.00, $.50 gives $50.00, and $220.00 plus $50.00 plus
  // .00 is the total of $270.00. The start columns differ to line up the decimal points, in column
  // 37 for the per-unit figures and 70 for the extensions. The help window starts one column
  // further left and is one wider than the header screen's, as its longest line has 54 characters
  // instead of 53; the right edge stays the same.
  return {MakeScreenImage({
              {2, 30, "Your Company Name Here"},
              {3, 30, "Estimate Detail Entry"},
              {6, 3, "Estimate #:"},
              {6, 16, "89-349R"},
              {6, 26, "Name:"},
              {6, 33, "River Estates"},
              {6, 71, "01/08/90"},
              {7, 3, "DESCRIPTION"},
              {7, 16, "Residence for Qarlen"},
              {9, 3, "0 - Mode"},
              {9, 13, "U"},
              {10, 3, "1 - Item Code"},
              {10, 18, "305002"},
              {11, 3, "2 - Description"},
              {11, 21, "EDGE FORMS, TO 6FT HIGH, 1.5BF"},
              {12, 3, "3 - Unit Measure"},
              {12, 21, "LF"},
              {13, 3, "4 - Labor Hours Per U/M"},
              {13, 36, "0.0608 Hrs."},
              {13, 69, "6.08  Hrs."},
              {14, 3, "5 - Labor Cost Per U/M"},
              {14, 35, "$2.20"},
              {14, 66, "$220.00"},
              {15, 3, "6 - Material Cost Per U/M"},
              {15, 35, "$ .50"},
              {15, 67, "$50.00"},
              {16, 3, "7 - Other Cost Per U/M"},
              {16, 37, ".00"},
              {16, 70, ".00"},
              {17, 3, "8 - Quantity"},
              {17, 37, "100 LF"},
              {18, 56, "Total"},
              {18, 66, "$270.00"},
              {20, 3, "Enter Field #:"},
              {20, 25, "To Change or Press <RETURN> To Accept"},
              {22, 3, "MODES: (U)pdate or add; (D)elete; (F)orward Scan; (B)ackward Scan; (E)xit"},
          }),
          ScreenFrame::WithSeparator,
          std::nullopt,
          HelpWindowAt(19, 57,
           {
               "When you add cost items to an estimate, you can scan",
               "the KPD Database quickly to find the cost items, or",
               "you may add your own cost items by filling in the",
               "screen as shown.",
               "",
               "This screen is also used to change or delete any cost",
               "item which has already been entered into the estimate.",
               "",
               "Press <ESC> to view the next screen or any key to",
               "remove window ...",
           })};
}

}  // namespace kesp
