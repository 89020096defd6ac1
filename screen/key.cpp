#include "screen/key.h"

#include <cctype>

namespace kesp {

std::uint8_t AltScanCode(char letter) {
  // Scan codes of the letter keys on the PC keyboard, A to Z.
  static constexpr std::uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                   36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                   31, 20, 22, 47, 17, 45, 21, 44};
  const int c = std::tolower(static_cast<unsigned char>(letter));
  if (c < 'a' || c > 'z') return 0;
  return kLetterScan[c - 'a'];
}

std::string Describe(Key key) {
  if (!key.IsExtended()) {
    if (key.ch >= 32 && key.ch < 127) return std::string("'") + static_cast<char>(key.ch) + "'";
    return "char " + std::to_string(key.ch);
  }
  return "extended " + std::to_string(key.scan);
}

}  // namespace kesp
