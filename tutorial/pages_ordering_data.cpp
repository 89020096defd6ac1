// The page that leads into the live demonstration, and the two ordering pages.
#include "tutorial/screens.h"

namespace kesp::tutorial {

// HowDoesItWork shows this page itself, so it belongs to no PageSequence; ShowPages would take
// kNoPrompt as row 0 and try to print the prompt there. The text must stay above row 23, where
// kStartDemonstrationLine is written afterwards.
const Page kPageH = {
    {5, 30, "HOW DOES IT WORK ?"},
    {
        {8, 6, {"The live demonstration that follows runs the system's own main menu."}},
        {9, 6, {"Choose a function with the arrow keys and Return, or press its hot"}},
        {10, 6, {"key, just as you would in your own office."}},
        {12, 6, {"You will see the whole estimating process:"}},
        {13, 9, {"- adding a new estimate and scanning the database for cost items"}},
        {14, 9, {"- displaying an estimate on the screen at three levels of detail"}},
        {15, 9, {"- printing the estimate reports"}},
        {16, 9, {"- keeping the cost item database and setting up the system"}},
        {18, 6, {"A help file explains each function that is not shown live.  Choose"}},
        {19, 6, {"Exit System on the main menu to come back to this tutorial."}},
    },
    kNoPrompt,
};

// The price columns are chosen so that the amounts end together in column 72: nine characters
// start at 64, seven at 66. At changes only the column and keeps the colour set by Price. The
// price on row 19 has no column, so it runs on within its sentence.
const Page kPageG1 = {
    {5, 26, "GREAT !  HOW DO I GET ONE  ?"},
    {
        {7, 13, {"Introductory offer, good for orders placed by June 30, 1990"}},
        {9, 6, {"Order today and start estimating the day your system arrives:"}},
        {11, 9, {Name("TALLYFRAME"), " Estimating System, with the"}},
        {12, 9, {Name("KPD COST ITEM DATABASE"), At(64, Price("$1,295.00"))}},
        {14, 9, {Name("SCALEWRIGHT-XT"), " Plan Measurement Program", At(66, Price("$795.00"))}},
        {16, 9, {Name("TALLYFRAME"), " and ", Name("SCALEWRIGHT-XT"), " together", At(64, Price("$1,895.00"))}},
        {18, 6, {"Every price includes a year of telephone support.  The yearly update"}},
        {19, 6, {"of the ", Name("KPD COST ITEM DATABASE"), " is ", Price("$195.00"), "."}},
        // The contact line is written in the colour of the names.
        {21, 20, {Name("Call VELT Sales toll free:  (800) 555-0147")}},
    },
    23,
};

// After this page's key, BackToTopicMenu makes the topic menu open again on entry 4. Punctuation
// that follows a name, such as the colon on row 13, is part of the next plain fragment and so
// keeps the normal colour.
const Page kPageG2 = {
    {5, 29, "Satisfaction Guaranteed "},
    {
        {7, 6, {"Try ", Name("TALLYFRAME"), " on your own estimates for 30 days.  If you are not"}},
        {8, 6, {"completely satisfied, return it for a full refund, no questions asked."}},
        {9, 6, {"Orders are shipped the day they are received, so you can be"}},
        {10, 6, {"estimating with ", Name("TALLYFRAME"), " within the week."}},
        {12, 6, {"As a bonus, every order includes a free copy of the printed cost book"}},
        {13, 6, {"of the ", Name("KPD COST ITEM DATABASE"), ": every cost item with its code and"}},
        {14, 6, {"its unit costs, for pricing a job in the field or checking a figure"}},
        {15, 6, {"away from the computer."}},
    },
    24,
};

}  // namespace kesp::tutorial
