/*
 * Joins the program list's names, gathered at compile time, into one phrase.
 */
#include "base/program_names.h"

#include <array>

namespace kesp::programs {

std::string NamesInWords() {
  static constexpr std::array kNames = {
#define KESP_PROGRAM(name, folder, factory) name,
#include "base/program_list.def"
#undef KESP_PROGRAM
  };
  std::string words;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // With three names, i = 1 puts a comma first and i = 2, the last, " and ".
    if (i > 0) words += i + 1 == kNames.size() ? " and " : ", ";
    words += kNames[i];
  }
  return words;
}

}  // namespace kesp::programs
