#include "shell/screen_texts.h"

namespace kesp::shell {

const std::string_view kCompanyName = "    Your Company Name Here    ";

// Characters 24 and 25 are the up and down arrows.
const TextAtColumn kMenuPrompt = {3, "Use \x18 \x19 and Press Enter To Select - <ESC> Returns To Previous Menu"};

namespace {
constexpr TextAtColumn kHotKeyLabels[] = {
    {3, "E=Estimate"}, {15, "D=Display"}, {27, "P=Print"}, {37, "N=KPD Database"},
    {53, "S=Set Up"},  {63, "H=Help"},    {71, "X=Exit"},
};
}  // namespace

std::span<const TextAtColumn> HotKeyLabels() { return kHotKeyLabels; }

}  // namespace kesp::shell
