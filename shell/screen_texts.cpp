/*
 * Holds the fixed texts of the shell screen, those with a set place stored with their row and
 * column.
 */
#include "shell/screen_texts.h"

namespace kesp::shell {

const std::string_view kCompanyName = "    Your Company Name Here    ";

// Characters 24 and 25 are the up and down arrows.
const TextAt kMenuPrompt = {23, 3, "Use \x18 \x19 and Press Enter To Select - <ESC> Returns To Previous Menu"};

namespace {
constexpr TextAt kHotKeyLabels[] = {
    {25, 3, "E=Estimate"}, {25, 15, "D=Display"}, {25, 27, "P=Print"}, {25, 37, "N=KPD Database"},
    {25, 53, "S=Set Up"},  {25, 63, "H=Help"},    {25, 71, "X=Exit"},
};
}  // namespace

// The span views a static array, so it stays valid after the call.
std::span<const TextAt> HotKeyLabels() { return kHotKeyLabels; }

}  // namespace kesp::shell
