#pragma once
// The names by which the programs of the package hand over to each other,
// one constant for each line of the program list: programs::KESPMENU is
// "KESPMENU".
#include <string>
#include <string_view>

namespace kesp::programs {

#define KESP_PROGRAM(name, folder, factory) inline constexpr std::string_view name = #name;
#include "base/program_list.def"
#undef KESP_PROGRAM

// Where a run starts unless it is told another program: the tutorial.
inline constexpr std::string_view kFirstProgram = KESPTEXT;

// Every program's name, in the list's order, as a sentence names them:
// "KESPTEXT, KESPMENU, ... and KESPDMO2".
std::string NamesInWords();

}  // namespace kesp::programs
