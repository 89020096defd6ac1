// The pages behind "HERE'S WHAT OUR CUSTOMERS SAY": who uses the maker's
// software, and what some of them say about it.
#include "tutorial/screens.h"

namespace kesp::tutorial {

// At puts the right-hand list in column 44 whatever the length of the name on the left. On row 8
// the left heading ends in column 27, so 16 blanks follow it. A left-hand name can take up to 37
// characters and still leave a gap; a longer one touches the right-hand name or pushes it out of
// line, as nothing is cut off. The plain strings given to At become fragments in the normal
// colour.
const Page kPageW1 = {
    {5, 11, "Who Are Some Of The Companies Using VELT Estimating Products"},
    {
        {8, 6, {"CONSTRUCTION COMPANIES", At(44, "UTILITY / POWER COMPANIES")}},
        {10, 6, {"Brannick & Sole Builders, Inc.", At(44, "Arvale Power & Light Co.")}},
        {11, 6, {"Corvane Construction Co.", At(44, "Carrow Valley Electric Co-op")}},
        {12, 6, {"Dellmar-Tysk General Contractors", At(44, "Dunmere Gas & Electric")}},
        {13, 6, {"Ennisford Homes", At(44, "Elston Bay Public Power")}},
        {14, 6, {"Halvorn Builders, Inc.", At(44, "Farrowby Municipal Utilities")}},
        {15, 6, {"Marrow Creek Construction", At(44, "Grelling Rural Electric Assn.")}},
        {16, 6, {"Ostrand & Pell Contractors", At(44, "Kestrow Water & Power District")}},
        {17, 6, {"Quellin Custom Homes", At(44, "Lindmoor Electric Cooperative")}},
        {18, 6, {"Tarbeck Development Corp.", At(44, "Norvale Power Authority")}},
    },
    23,
};

// Two blocks share this page, so its title sits on row 4 and its text reaches row 22. The lower
// heading on row 16 has no partner on the right because both columns beneath it list the same
// group. The longest name on the right, on row 10, has 34 characters and ends in column 77, just
// short of the frame's side.
const Page kPageW2 = {
    {4, 11, "Who Are Some Of The Companies Using VELT Estimating Products"},
    {
        {6, 6, {"OIL & CHEMICAL COMPANIES", At(44, "CONSULTING ENGINEERING")}},
        {8, 6, {"Carbrook Chemical Corp.", At(44, "Abernell & Crowe Engineers")}},
        {9, 6, {"Delta Marne Oil Co.", At(44, "Dravik Associates")}},
        {10, 6, {"Halstrom Petrochemicals", At(44, "Lorimer-Vance Consulting Engineers")}},
        {11, 6, {"Northreach Pipeline Co.", At(44, "Pellham Engineering Group")}},
        {12, 6, {"Vessler Refining, Inc.", At(44, "Strand & Okafor, Inc.")}},
        {16, 6, {"GOVERNMENT AGENCIES"}},
        {18, 6, {"City of Kestley Building Department", At(44, "Halberg Housing Authority")}},
        {19, 6, {"Dunmoor County Public Works", At(44, "Port of Weylan")}},
        {20, 6, {"Tarn Valley School District", At(44, "Corvin County Engineer's Office")}},
        {21, 6, {"Town of Ashmere", At(44, "Lindell Water District")}},
        {22, 6, {"Orlanby Regional Airport Authority", At(44, "State Highway Department")}},
    },
    24,
};

// Each testimonial is followed by its speaker, set to the right, and the town beneath.
const Page kPageT1 = {
    {5, 23, "What Do Our Customers Have To Say"},
    {
        {7, 6, {"\"Before we had this system our estimator spent two days on a typical"}},
        {8, 6, {"house bid.  Now he finishes it in an afternoon, and we bid twice as"}},
        {9, 6, {"many jobs as we did last year.\""}},
        {11, 36, {"- Dana Morrel, President, Ennisford Homes"}},
        {12, 65, {"Varrow, Ohio"}},
        {14, 6, {"\"The cost item database alone paid for the system on our first"}},
        {15, 6, {"commercial job.  Our estimates are consistent from one job to the"}},
        {16, 6, {"next, and our clients can see where every figure comes from.\""}},
        {18, 20, {"- Lyle Harrad, Chief Estimator, Tarbeck Development Corp."}},
        {19, 63, {"Kestley, Texas"}},
    },
    23,
};

// Speaker and town lines are set to end in column 76, so their start column is 77 less their
// length: the 63 characters on row 12 start at 14, and the 15 of the town beneath at 62. Any
// change to such a line needs a new start column. An escaped quotation mark counts as one
// character.
const Page kPageT2 = {
    {5, 17, "What Do Our Customers Have To Say (continued)"},
    {
        {8, 6, {"\"We estimate substations and line extensions, not houses, and the"}},
        {9, 6, {"system takes our own cost items just as easily as the ones it comes"}},
        {10, 6, {"with.  Our engineers were using it the first week.\""}},
        {12, 14, {"- Marta Quillen, Project Engineer, Carrow Valley Electric Co-op"}},
        {13, 62, {"Orlanby, Kansas"}},
        {16, 6, {"\"The reports are what our customers notice.  A clean estimate, from"}},
        {17, 6, {"the division totals down to every cost item, makes a small company"}},
        {18, 6, {"look as professional as it is.\""}},
        {20, 16, {"- Gordon Vesk, Estimating Manager, Ostrand & Pell Contractors"}},
        {21, 62, {"Dunmere, Oregon"}},
    },
    23,
};

}  // namespace kesp::tutorial
