// The three topic menus: title, introduction, hint row, box and entries, and
// the pages behind the entries of the two sub-menus.
#include "tutorial/screens.h"

namespace kesp::tutorial {

// Entry numbers are the values that TopicMenu's switch tests, so cases 1 to 4 depend on this
// order. LeavesMenu takes the last index, here 5, as the way out, so a new topic goes before it
// and needs a case of its own. Each entry is padded with blanks to exactly 34 characters, the
// width given above the list.
const MenuScreen kTopicMenu = {
    {5, 27, "QUICK AND EASY ESTIMATING"},
    {
        {7, 6, {"Estimating with ", Name("TALLYFRAME"), " and the ", Name("KPD COST ITEM DATABASE"), " is quick and"}},
        {8, 6, {"easy.  Instead of hours with pencil, calculator and price books, you"}},
        {9, 6, {"pick cost items from the database and enter the quantities, and"}},
        {10, 6, {Name("TALLYFRAME"), " extends the labor, material and other costs, adds your"}},
        {11, 6, {"overhead and profit and prints the finished estimate in minutes."}},
        {13, 6, {"This tutorial explains how ", Name("TALLYFRAME"), " works and what it can do for"}},
        {14, 6, {"your company.  Choose a topic below to begin."}},
    },
    24,
    16, 21, 34,
    {
        "",
        "  WHAT'S THIS SYSTEM ALL ABOUT ?  ",
        "  HOW DOES IT WORK ?              ",
        "  HERE'S WHAT OUR CUSTOMERS SAY   ",
        "  GREAT ...!  HOW DO I GET ONE ?  ",
        "  RETURN TO DOS                   ",
    },
};

// Choices 1 to 5 index kAboutPages directly, so adding or moving an entry means the same change
// there. Choice 6 is the last index, which LeavesMenu catches before a page is looked up.
const MenuScreen kAboutMenu = {
    {5, 25, "WHAT'S THIS SYSTEM ALL ABOUT ?"},
    {
        {7, 6, {Name("TALLYFRAME"), " was designed by estimators, for estimators.  It gives you a"}},
        {8, 6, {"simplified operating environment that is easy to learn, a database"}},
        {9, 6, {"of cost items ready to use, fast and accurate estimating, a plan"}},
        {10, 6, {"measurement program that works hand in hand with the system, and"}},
        {11, 6, {"room to grow as your company grows.  Choose a feature below to read"}},
        {12, 6, {"more about it."}},
    },
    23,
    14, 18, 44,
    {
        "",
        "  A SIMPLIFIED OPERATING ENVIRONMENT        ",
        "  AN INTEGRATED KPD COST ITEM DATABASE      ",
        "  FAST AND ACCURATE ESTIMATING              ",
        "  SCALEWRIGHT-XT PLAN MEASUREMENT PROGRAM   ",
        "  A SYSTEM THAN CAN GROW WITH YOUR COMPANY  ",
        "  RETURN TO MAIN MENU                       ",
    },
};

// Choices 1 and 2 pick their pages from kCustomerPages by number; 3, the last index, sends SubMenu
// back to the topic menu.
const MenuScreen kCustomerMenu = {
    {5, 26, "HERE'S WHAT OUR CUSTOMERS SAY"},
    {
        {7, 6, {"VELT estimating software is used every day by general contractors,"}},
        {8, 6, {"home builders, remodelers and specialty subcontractors, by utility"}},
        {9, 6, {"and power companies, oil and chemical plants, consulting engineers"}},
        {10, 6, {"and government agencies across the country."}},
    },
    23,
    12, 12, 53,
    {
        "",
        "   WHO ARE SOME OF THE COMPANIES USING VELT SOFTWARE  ",
        "   WHAT DO OUR CUSTOMERS HAVE TO SAY                  ",
        "   RETURN TO MAIN MENU                                ",
    },
};

// The empty first element stands for the unused entry 0, so that a choice needs no adjustment:
// choice 3 shows C1, C2 and C3 in turn. Only addresses are stored, so it does not matter whether
// the pages, defined in other source files, are constructed before or after this table.
const std::vector<PageSequence> kAboutPages = {
    {},
    {&kPageA1},
    {&kPageB1, &kPageB2},
    {&kPageC1, &kPageC2, &kPageC3},
    {&kPageD1, &kPageD2},
    {&kPageE1},
    {},
};

// Same layout as kAboutPages, with empty elements at 0 and 3 around the two choices that have
// pages.
const std::vector<PageSequence> kCustomerPages = {
    {},
    {&kPageW1, &kPageW2},
    {&kPageT1, &kPageT2},
    {},
};

// A single sequence, not a table, because topic 4 has no sub-menu: TopicMenu passes it straight to
// ShowPages.
const PageSequence kOrderingPages = {&kPageG1, &kPageG2};

}  // namespace kesp::tutorial
