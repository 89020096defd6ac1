// Writes every frame and every printed line of many scripted runs of the
// package, for comparing a build before and after a change that must not
// change what the package shows or prints: two builds that write the same
// dump show and print the same. The keys of each run come from a seeded
// random walk over the keys the programs know, so the dump is the same at
// every run of one build.
//
//   build/bin/screen_dump > dump.txt
//
// Each frame is written in full the first time it is seen and by its number
// after that; the same for each print job.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "base/posix_files/posix_files.h"
#include "base/run_time_error.h"
#include "framework/program.h"
#include "package/programs/programs.h"
#include "screen/headless_backend.h"
#include "tests/support/recording_printer.h"
#include "tests/support/shipped_control_file.h"
#include "tests/support/temp_dir.h"

namespace kesp::test {
namespace {

// The keys a walk presses, Enter and Esc more often than the others so
// that walks get through the screens as well as around the menus.
const std::vector<Key> kWalkKeys = {
    keys::Enter, keys::Enter, keys::Enter, keys::Esc, keys::Esc, keys::Up, keys::Down, keys::Down,
    keys::Home,  keys::End,   Key::Extended(keys::kPgDn), keys::AltH, keys::F(1),
    Key::Char('e'), Key::Char('D'), Key::Char('p'), Key::Char('N'), Key::Char('s'), Key::Char('H'),
    Key::Char('x'), Key::Char('1'), Key::Char(' '),
};

enum class ControlFile { Shipped, Missing, Directory, Monochrome };

struct Scenario {
  std::string_view first;
  ControlFile controlFile;
  bool monochromeConsole;
  int failingOperation;  // -1: the printer never fails
  int errorNumber;
  int failures;
  unsigned seed;
};

class Dump {
 public:
  // The number of a frame, written in full when it is new.
  int Frame(const Console& console, int bells) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto hex = [](std::string& out, std::uint8_t byte) {
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    };
    std::string picture;
    for (int row = 1; row <= kScreenRows; ++row) {
      std::string text, attributes;
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell cell = console.At(row, column);
        const std::uint8_t ch = CellChar(cell);
        const bool plain = ch >= 0x20 && ch < 0x7F;
        text += plain ? static_cast<char>(ch) : '~';
        hex(attributes, CellAttr(cell));
        if (!plain) {
          attributes += '/';
          hex(attributes, ch);
        }
      }
      picture += text + '\n' + attributes + '\n';
    }
    picture += "cursor " + std::to_string(console.CursorRow()) + ',' + std::to_string(console.CursorColumn()) +
               (console.CursorShown() ? " shown" : " hidden") + " border " + std::to_string(console.Border()) +
               " bells " + std::to_string(bells) + '\n';
    return Number(frames_, picture, "frame");
  }

  int Job(const std::vector<std::string>& lines, int width) {
    std::string job = "width " + std::to_string(width) + '\n';
    for (const std::string& line : lines) job += (line == "\f" ? std::string("<form feed>") : line) + '\n';
    return Number(jobs_, job, "job");
  }

  void Say(const std::string& line) { std::fputs((line + '\n').c_str(), stdout); }

 private:
  int Number(std::map<std::string, int>& seen, const std::string& content, const char* kind) {
    const auto found = seen.find(content);
    if (found != seen.end()) return found->second;
    const int number = static_cast<int>(seen.size()) + 1;
    seen.emplace(content, number);
    Say(std::string(kind) + ' ' + std::to_string(number) + '\n' + content);
    return number;
  }

  std::map<std::string, int> frames_;
  std::map<std::string, int> jobs_;
};

// A console back end that writes a frame at every key wait and answers it
// with the walk's next key.
class WalkBackend : public TerminalBackend {
 public:
  WalkBackend(Dump& dump, bool monochrome, unsigned seed, int keys)
      : dump_(dump), monochrome_(monochrome), random_(seed), keysLeft_(keys) {}

  bool Monochrome() const override { return monochrome_; }
  void Present(const Console& console) override {
    dump_.Say("present " + std::to_string(dump_.Frame(console, bells_)));
  }
  bool WaitForInput(const Console& console, std::deque<Input>& queue, std::optional<KeyDeadline>) override {
    const int frame = dump_.Frame(console, bells_);
    if (keysLeft_-- <= 0) throw ScriptEnded();
    const Key key = kWalkKeys[random_() % kWalkKeys.size()];
    dump_.Say("wait " + std::to_string(frame) + " key " + Describe(key));
    queue.push_back(key);
    return true;
  }
  void TakeArrivedInput(std::deque<Input>&) override {}
  void Bell() override { ++bells_; }
  bool KeysLeft() const { return keysLeft_ > 0; }

 private:
  Dump& dump_;
  bool monochrome_;
  std::minstd_rand random_;
  int keysLeft_;
  int bells_ = 0;
};

void Prepare(ControlFile controlFile) {
  switch (controlFile) {
    case ControlFile::Shipped: WriteShippedControlFile(); break;
    case ControlFile::Missing: break;
    case ControlFile::Directory: std::filesystem::create_directory("TOLBCNTL.FIL"); break;
    case ControlFile::Monochrome:
      WriteFile("TOLBCNTL.FIL", std::string(8 * 37, ' ') + "150104121403007112007             M\r\n");
      break;
  }
}

// Runs after runs from the scenario's first program until the walk's keys are used up.
void Walk(Dump& dump, const Scenario& scenario, int keys) {
  TempDir dir;
  Prepare(scenario.controlFile);
  WalkBackend backend(dump, scenario.monochromeConsole, scenario.seed, keys);
  RecordingPrinter printer;
  if (scenario.failingOperation >= 0) printer.FailOn(scenario.failingOperation, scenario.errorNumber, scenario.failures);
  Console console(backend);
  PosixFiles files;
  Machine machine{console, printer, files, PackagePrograms(), {}};
  std::size_t printed = 0;
  const auto jobs = [&] {
    if (printer.lines.size() == printed) return;
    const std::vector<std::string> lines(printer.lines.begin() + static_cast<std::ptrdiff_t>(printed), printer.lines.end());
    dump.Say("printed job " + std::to_string(dump.Job(lines, printer.width)));
    printed = printer.lines.size();
  };
  for (int run = 0; backend.KeysLeft() && run < 50; ++run) {
    try {
      const EndOfRun end = RunPackage(machine, scenario.first);
      jobs();
      dump.Say(std::string("end of run") + (end.failed ? ", failed" : ""));
    } catch (const ScriptEnded&) {
      jobs();
      break;
    } catch (const RunTimeError& error) {
      jobs();
      dump.Say("run-time error " + std::to_string(error.number));
      break;
    }
  }
  dump.Say("control file: " + (std::filesystem::is_regular_file("TOLBCNTL.FIL") ? ReadFile("TOLBCNTL.FIL") : "none"));
}

}  // namespace
}  // namespace kesp::test

int main() {
  using namespace kesp;
  using namespace kesp::test;
  Dump dump;
  const std::string_view programs[] = {programs::KESPTEXT, programs::KESPMENU, programs::KESPDEMO,
                                       programs::KESPDMO1, programs::KESPDMO2};
  const ControlFile files[] = {ControlFile::Shipped, ControlFile::Missing, ControlFile::Directory,
                               ControlFile::Monochrome};
  struct PrinterFault {
    int operation, number, times;
  };
  const PrinterFault faults[] = {{-1, 0, 0},
                                 {0, error_number::kDeviceTimeout, 2},
                                 {5, error_number::kDeviceFault, 1},
                                 {30, error_number::kOutOfPaper, 3},
                                 {3, error_number::kDiskFull, 1},
                                 {7, error_number::kPermissionDenied, 1},
                                 {2, error_number::kDiskNotReady, 2},
                                 {1, 999, 1}};
  unsigned seed = 1;
  for (const std::string_view first : programs) {
    for (const ControlFile file : files) {
      for (const bool monochrome : {false, true}) {
        for (const PrinterFault& fault : faults) {
          const Scenario scenario{first, file, monochrome, fault.operation, fault.number, fault.times, seed++};
          dump.Say("scenario " + std::string(first) + " control file " + std::to_string(static_cast<int>(file)) +
                   (monochrome ? " monochrome" : " colour") + " printer fault " + std::to_string(fault.operation) +
                   '/' + std::to_string(fault.number) + '/' + std::to_string(fault.times) + " seed " +
                   std::to_string(scenario.seed));
          Walk(dump, scenario, 600);
        }
      }
    }
  }
  return 0;
}
