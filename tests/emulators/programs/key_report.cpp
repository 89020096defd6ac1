// The keys as the package's terminal back end reads them in an emulator:
//
//   build/bin/key_report KEYS
//
// writes "ready" to KEYS once the terminal is the back end's, then each key
// it reads as "ch,scan" (its PC key value), a line each, until q ends it.
// The emulator run types Alt+H and a lone Esc there: how the emulator sends
// them is what its row of the terminal table says of Alt and Esc.
#include <fstream>
#include <iostream>
#include <string>
#include <variant>

#include "screen/console.h"
#include "screen/terminal/terminal_backend.h"
#include "screen/terminal/terminal_gone.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: key_report KEYS\n";
    return 2;
  }
  const kesp::OpenedDisplay terminal = kesp::OpenTerminal();
  if (!terminal.display) {
    std::cerr << "key_report: " << terminal.whyNot << '\n';
    return 2;
  }
  std::ofstream keys(argv[1]);
  try {
    kesp::Console console(*terminal.display);
    console.ClearScreen();
    keys << "ready" << std::endl;
    for (;;) {
      const kesp::Input input = console.WaitInput();
      const auto* key = std::get_if<kesp::Key>(&input);
      if (key == nullptr) continue;  // the mouse: no key to report
      if (key->IsChar('q')) return 0;
      keys << int{key->ch} << ',' << int{key->scan} << std::endl;
    }
  } catch (const kesp::TerminalGone&) {
    return 3;
  }
}
