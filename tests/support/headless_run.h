#pragma once
// A whole run of the package on the headless console: scripted keys in,
// cells out. Each run starts from a zeroed chained state, as from the
// operating system.
#include <initializer_list>
#include <string_view>

#include "base/posix_files/posix_files.h"
#include "framework/program.h"
#include "tests/support/listening_backend.h"
#include "tests/support/recording_printer.h"

namespace kesp::test {

class HeadlessRun {
 public:
  explicit HeadlessRun(bool monochrome = false);
  HeadlessRun(const ProgramRegistry& programs, bool monochrome = false);

  // Runs from `first` until the run ends (true) or the key script runs out
  // while a program waits (false). The chained state is kept when `fresh` is false.
  bool Run(std::string_view first, bool fresh = true);

  void Keys(std::initializer_list<Key> keys) { backend.Script(keys); }
  void Text(std::string_view text) { backend.ScriptText(text); }

  ListeningBackend backend;  // what a screen reader would hear, too
  Console console;
  RecordingPrinter printer;
  PosixFiles files;
  Machine machine;
};

}  // namespace kesp::test
