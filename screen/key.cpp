/*
 * Describes a key as text: 'x' in quotes when printable ASCII, otherwise by number, as in "char
 * 13" or "extended 72".
 */
#include "screen/key.h"

namespace kesp {

std::string Describe(Key key) {
  if (!key.IsExtended()) {
    if (key.ch >= 32 && key.ch < 127) return std::string("'") + static_cast<char>(key.ch) + "'";
    return "char " + std::to_string(key.ch);
  }
  return "extended " + std::to_string(key.scan);
}

}  // namespace kesp
