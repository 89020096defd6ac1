/*
 * Words input events as short text, the variant overload handing whichever alternative it holds to
 * that type's own Describe.
 */
#include "screen/input.h"

namespace kesp {

std::string Describe(const PointerEvent& event) {
  // Both tables are indexed by enumerator value, so their order must follow PointerButton and
  // PointerAction in the header.
  static constexpr const char* kButtons[] = {"left", "middle", "right"};
  static constexpr const char* kActions[] = {"press", "release", "wheel up", "wheel down"};
  const bool wheel = event.action == PointerAction::WheelUp || event.action == PointerAction::WheelDown;
  return std::string(wheel ? "" : std::string(kButtons[static_cast<int>(event.button)]) + " ") +
         kActions[static_cast<int>(event.action)] + " at " + std::to_string(event.row) + "," +
         std::to_string(event.column);
}

std::string Describe(const Input& input) {
  return std::visit([](const auto& each) { return Describe(each); }, input);
}

}  // namespace kesp
