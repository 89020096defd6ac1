// The tutorial's screens, kept in screens/: the title screen, the three
// menus and every page, each reached from the title screen in colour.
#include <gtest/gtest.h>

#include "base/program_names.h"
#include "tests/support/golden_screens.h"

namespace kesp::test {
namespace {

using keys::Enter;

// Stands for the any key that turns a page.
const Key kAnyKey = Key::Char('x');
// The colour monitor, then the topic menu's first entry and the third.
const std::vector<Key> kColour = Choose(1);
// Typed joins groups of keys into one script: the monitor choice, then the topic menu's first
// entry. The screens below that menu add their own keys to this.
const std::vector<Key> kAbout = Typed({kColour, Choose(1)});
// The same path through the topic menu's third entry.
const std::vector<Key> kCustomers = Typed({kColour, Choose(3)});

// Each row gives the screen's name, a description, the program to start and the keys that lead to
// the screen from the start of the run. Follow-on pages repeat the keys of the page before and add
// one more: page B2 is page B1 and one key, page C3 is page C1 and two. The key lists used here
// must stay defined above this table, because objects of one source file are initialised in the
// order of their definitions and a later list would still be empty.
const std::vector<GoldenScreen> kScreens = {
    {"title", "the title screen, asking for the monitor type", programs::KESPTEXT, {}},
    {"topic_menu", "the topic menu", programs::KESPTEXT, kColour},
    {"about_menu", "the menu of what the system is all about", programs::KESPTEXT, kAbout},
    {"customers_menu", "the menu of what the customers say", programs::KESPTEXT, kCustomers},
    {"page_a1", "page A1, a simplified operating environment", programs::KESPTEXT, Typed({kAbout, Choose(1)})},
    {"page_b1", "page B1, the integrated cost item database", programs::KESPTEXT, Typed({kAbout, Choose(2)})},
    {"page_b2", "page B2, the cost item database continued", programs::KESPTEXT,
     Typed({kAbout, Choose(2), {kAnyKey}})},
    {"page_c1", "page C1, fast and accurate estimating", programs::KESPTEXT, Typed({kAbout, Choose(3)})},
    {"page_c2", "page C2, estimating continued", programs::KESPTEXT, Typed({kAbout, Choose(3), {kAnyKey}})},
    {"page_c3", "page C3, estimating continued again", programs::KESPTEXT,
     Typed({kAbout, Choose(3), {kAnyKey, kAnyKey}})},
    {"page_d1", "page D1, the plan measurement program", programs::KESPTEXT, Typed({kAbout, Choose(4)})},
    {"page_d2", "page D2, the plan measurement program continued", programs::KESPTEXT,
     Typed({kAbout, Choose(4), {kAnyKey}})},
    {"page_e1", "page E1, a system that can grow with the company", programs::KESPTEXT, Typed({kAbout, Choose(5)})},
    {"page_h", "page H, how does it work, before the demonstration", programs::KESPTEXT, Typed({kColour, Choose(2)})},
    {"page_w1", "page W1, some of the companies using the products", programs::KESPTEXT,
     Typed({kCustomers, Choose(1)})},
    {"page_w2", "page W2, more of the companies", programs::KESPTEXT, Typed({kCustomers, Choose(1), {kAnyKey}})},
    {"page_t1", "page T1, what the customers have to say", programs::KESPTEXT, Typed({kCustomers, Choose(2)})},
    {"page_t2", "page T2, what the customers say continued", programs::KESPTEXT,
     Typed({kCustomers, Choose(2), {kAnyKey}})},
    {"page_g1", "page G1, how to get one", programs::KESPTEXT, Typed({kColour, Choose(4)})},
    {"page_g2", "page G2, satisfaction guaranteed", programs::KESPTEXT, Typed({kColour, Choose(4), {kAnyKey}})},
};

// KESP_TEST_FOLDER has to be a string literal, as it is joined to the folder's name by the
// compiler.
TEST(GoldenScreens, Tutorial) { ExpectGoldenScreens(KESP_TEST_FOLDER "/screens", kScreens); }

}  // namespace
}  // namespace kesp::test
