// The pages behind "WHAT'S THIS SYSTEM ALL ABOUT ?": the operating
// environment, the cost item database, estimating, plan measurement and the
// larger system.
#include "tutorial/screens.h"

namespace kesp::tutorial {

// The dash stands in column 4 and its text begins in column 6, so the continuation rows start at 6
// to line up beneath it. Row numbers that are left out, such as 9 and 11, stay blank from the
// ClearScreen in WriteTextScreen. ContinuePrompt draws the frame after the text, because each text
// row is written across all 80 columns and would wipe out the frame's sides.
const Page kPageA1 = {
    {5, 23, "A Simplified Operating Environment"},
    {
        {7, 6, {Name("TALLYFRAME"), " is easy to learn.  You need no computer experience to"}},
        {8, 6, {"prepare your first estimate on the day the system arrives."}},
        {10, 6, {"Four features make it simple to use:"}},
        {12, 4, {"- INSTALLATION.  One command copies the programs and the database"}},
        {13, 6, {"to your hard disk and sets up your screen and your printer."}},
        {15, 4, {"- POP-UP MENUS.  Every function is chosen from a menu: move the bar"}},
        {16, 6, {"with the arrow keys and press Return, or press Esc to go back."}},
        {18, 4, {"- HOT KEYS.  One letter takes you from any menu straight to"}},
        {19, 6, {"estimating, displays, printing, the database, set-up or help."}},
        {21, 4, {"- HELP FILES.  A help window explains each screen as you work."}},
    },
    23,
};

// The text runs down to row 22, so the prompt goes on 24 to keep a blank row between them.
// Fragments without a column follow one another directly, which is why the blanks around a name
// belong to the plain text beside it. On row 7 the text reaches columns 19, 29, 45, 67 and 70,
// fragment by fragment, and the rest of the row is filled with blanks.
const Page kPageB1 = {
    {5, 22, "An Integrated KPD Cost Item Database"},
    {
        {7, 6, {"Every copy of ", Name("TALLYFRAME"), " comes with the ", Name("KPD COST ITEM DATABASE"), ", a"}},
        {8, 6, {"complete library of construction cost items, ready for use in your"}},
        {9, 6, {"estimates from the first day."}},
        {11, 6, {"The database is published each year, so your labor hours, labor"}},
        {12, 6, {"rates and material prices always reflect the current market."}},
        {14, 6, {"It comes in two sections.  The residential section covers homes,"}},
        {15, 6, {"additions and remodeling, from site work and foundations to"}},
        {16, 6, {"finish carpentry, roofing and painting."}},
        {18, 6, {"The commercial section covers offices, stores, warehouses and light"}},
        {19, 6, {"industrial buildings, arranged by division and subdivision."}},
        {21, 6, {"Each cost item carries its unit of measure and its labor hours,"}},
        {22, 6, {"labor cost, material cost and other cost per unit."}},
    },
    24,
};

// Shown after kPageB1 on the next key; ShowPages only moves forward, so a reader who wants the
// first page again must choose the menu entry again. The longer title starts at column 16, where
// page one's starts at 22, to stay near the middle: its 49 characters end in column 64.
const Page kPageB2 = {
    {5, 16, "An Integrated KPD Cost Item Database  (continued)"},
    {
        {7, 6, {"The database works for you in many ways:"}},
        {9, 4, {"- More than 6,000 cost items, each with its own six-digit code."}},
        {11, 4, {"- The items are grouped in sections with three-letter codes: scan"}},
        {12, 6, {"the table of contents and find any item in seconds."}},
        {14, 4, {"- Add your own cost items, and change or delete any item."}},
        {16, 4, {"- A global update changes labor rates or material prices through"}},
        {17, 6, {"the whole database in one step."}},
        {19, 4, {"- Delete a range of items you never use to save disk space."}},
        {21, 4, {"- Display the master list of cost items or print it."}},
    },
    23,
};

// First of the three pages behind choice 3. On row 12 the plain text fills columns 6 to 23, its
// two closing blanks included, so the name starts in column 24; trimming those blanks would join
// the name to the sentence.
const Page kPageC1 = {
    {5, 26, "Fast and Accurate Estimating"},
    {
        {7, 6, {"In the construction business the contractor who bids first and"}},
        {8, 6, {"bids right wins the job.  Every hour saved on an estimate is an"}},
        {9, 6, {"hour you can spend finding the next job or running the last one."}},
        {11, 6, {"An estimate must be accurate too: a missed item or a wrong total"}},
        {12, 6, {"costs you money.  ", Name("TALLYFRAME"), " does the arithmetic, every time."}},
        {14, 6, {"Features that make estimating fast and accurate:"}},
        {16, 4, {"- Cost items are picked straight from the database.  You enter"}},
        {17, 6, {"only the quantity; the costs are extended for you."}},
        {19, 4, {"- Items of your own are added to any estimate by filling in one"}},
        {20, 6, {"screen, and they are totaled with the rest."}},
    },
    24,
};

// This title is the same as kPageC3's, and WriteTextScreen announces the title of each page, so a
// screen reader hears the same words for both. The list carries on from kPageC1, so moving an item
// between these pages means renumbering its rows by hand; nothing here computes a row.
const Page kPageC2 = {
    {5, 19, "Fast and Accurate Estimating   (continued)"},
    {
        {7, 4, {"- Estimates are kept by number and name, with a description and"}},
        {8, 6, {"date, and can be listed, changed, copied or deleted at any time."}},
        {10, 4, {"- Any cost item of an estimate can be changed or deleted.  Scan"}},
        {11, 6, {"forward and backward through the items with a single key."}},
        {13, 4, {"- The Detail, Subdivision and Division reports show the estimate"}},
        {14, 6, {"at the level of detail you need, on the screen or on paper."}},
        {16, 4, {"- Your G&A and profit percentages are set once and added to every"}},
        {17, 6, {"estimate automatically."}},
        {19, 4, {"- The residential rule-of-thumb estimate gives a budget figure"}},
        {20, 6, {"for a house from its size and quality before any take-off."}},
    },
    24,
};

// The list ends on row 10, and the paragraph below it has no dash but keeps to column 6, in line
// with the text of the items. After this page's key ShowPages returns, and SubMenu opens the menu
// again on entry 3.
const Page kPageC3 = {
    {5, 19, "Fast and Accurate Estimating   (continued)"},
    {
        {7, 4, {"- Every report can be shown on the screen before it is printed,"}},
        {8, 6, {"so you check your figures first."}},
        {10, 4, {"- Your company name and address head every printed report."}},
        {12, 6, {"The system runs on a PC compatible computer with 640K of memory and"}},
        {13, 6, {"a hard disk, a color or monochrome monitor and a 132-column printer."}},
    },
    23,
};

// Rows 17 to 19 form a small table inside single strings: each label is padded to 10 characters,
// so from column 9 the descriptions all begin in column 19. A changed label needs its blanks
// adjusted to match. The title is one string in one colour, so the product name is set off by Name
// only in the text below.
const Page kPageD1 = {
    {5, 23, "SCALEWRIGHT-XT Plan Measurement Program"},
    {
        {7, 6, {Name("SCALEWRIGHT-XT"), " is the plan measurement program that works hand in"}},
        {8, 6, {"hand with the estimating system.  Instead of measuring plans with a"}},
        {9, 6, {"scale rule and adding up lengths and areas by hand, you trace them"}},
        {10, 6, {"and the program measures them for you."}},
        {12, 6, {"Take-off is the slowest part of estimating.  With the program it"}},
        {13, 6, {"takes a fraction of the time, and the figures are right the first"}},
        {14, 6, {"time."}},
        {16, 6, {"A measurement mode for every kind of take-off:"}},
        {17, 9, {"Linear    walls, footings, forms, trim, piping and wiring"}},
        {18, 9, {"Area      floors, roofs and paving, with volumes for concrete"}},
        {19, 9, {"Count     doors, windows, fixtures and outlets"}},
    },
    23,
};

// Second page of choice 4. The title is 51 characters long and starts in column 17, so it ends in
// column 67; lengthening it means moving its start to the left by hand.
const Page kPageD2 = {
    {5, 17, "SCALEWRIGHT-XT Plan Measurement Program (continued)"},
    {
        {7, 6, {"A hot key carries each measurement straight into the quantity of"}},
        {8, 6, {"the cost item you are estimating.  There is nothing to write down"}},
        {9, 6, {"and nothing to type twice."}},
        {11, 6, {"Measurements are as accurate as your plans.  Set any scale, and the"}},
        {12, 6, {"program checks it against a known dimension of the drawing before"}},
        {13, 6, {"you begin."}},
        {15, 6, {"Trace the plans with a digitizer and its cursor, or with a mouse"}},
        {16, 6, {"for quick measurements on smaller drawings.  Either way your hands"}},
        {17, 6, {"stay on the plans, not on the keyboard."}},
    },
    23,
};

// Title and text start one row higher than on the other pages of this menu, so that the text can
// end on row 22 with a blank row before the prompt on 24. Row 4 is the highest a title can go,
// since TitleLine fills rows 2 and 3. On row 22 the blank after the name opens the second
// fragment, which InTitleColour gives the same colour that Price would.
const Page kPageE1 = {
    {4, 20, "A System That Can Grow With Your Company"},
    {
        {6, 6, {"As your company grows, your estimating system can grow with it."}},
        {7, 6, {"When your work calls for more, ", Name("TALLYFRAME-PLUS"), ", the larger"}},
        {8, 6, {"estimating system from VELT, takes over, with several cost databases,"}},
        {9, 6, {"bid comparisons and job cost tracking for large commercial projects."}},
        {11, 6, {"Moving up is easy.  A conversion program carries every estimate you"}},
        {12, 6, {"have made into the larger system, and the cost item database you"}},
        {13, 6, {"use today, with every item you have added or changed, works in it"}},
        {14, 6, {"as it is.  Nothing you have built up is lost."}},
        {16, 11, {Name("TALLYFRAME-PLUS")}},
        {18, 6, {"Trade-up credit: the full price you paid for your present system"}},
        {19, 6, {"counts toward the larger system when you move up within two years"}},
        {20, 6, {"of your purchase."}},
        {22, 6, {Name("TALLYFRAME-PLUS"), InTitleColour(" information:  call VELT Sales at (800) 555-0147")}},
    },
    24,
};

}  // namespace kesp::tutorial
