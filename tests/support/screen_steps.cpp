/*
 * Plays a table of steps against a tmux session. For each step RunSteps makes sure that an acting
 * step's fact does not hold yet, sends its keys, text and resize in that order, then polls the
 * screen until the fact holds or the time limit passes. The first step that fails ends the run
 * with a message that names it and shows the screen.
 */
#include "tests/support/screen_steps.h"

#include <chrono>
#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

#include "base/control_file.h"
#include "tests/support/source_data.h"

namespace kesp::test {
namespace {

constexpr std::chrono::seconds kStepLimit{10};
constexpr std::chrono::milliseconds kPollInterval{10};

// The characters of `text`, one UTF-8 sequence each.
std::vector<std::string> Glyphs(const std::string& text) {
  std::vector<std::string> glyphs;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xE2 starts three bytes, 0x41 stands alone. It is at least
    // 1, so the loop moves on whatever the input.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    glyphs.push_back(text.substr(i, length));
    i += length;
  }
  return glyphs;
}

// A blank shows no bold: the terminal may draw it either way.
bool LooksLike(const StyledCell& cell, const Look& look) {
  const bool boldShows = cell.glyph != " ";
  return cell.foreground == look.foreground && cell.background == look.background &&
         (cell.bold == look.bold || !boldShows) &&
         cell.reverse == look.reverse && cell.underline == look.underline && cell.lineDrawing == look.lineDrawing;
}

bool Holds(const TmuxSession& session, const Fact& fact) {
  // Row 0 searches the plain text of the whole screen; `col` and `look` play no part then.
  if (fact.row == 0) return session.Screen().find(fact.text) != std::string::npos;
  const StyledScreen screen(session.StyledScreen());
  const std::vector<std::string> glyphs = Glyphs(fact.text);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    // Facts count from 1, StyledScreen::At from 0, and each glyph takes one column: the third
    // glyph of a fact at column 5 is read at index 6.
    const StyledCell cell = screen.At(fact.row - 1, fact.col - 1 + static_cast<int>(i));
    if (cell.glyph != glyphs[i] || (fact.look && !LooksLike(cell, *fact.look))) return false;
  }
  return true;
}

bool WaitUntilHolds(const TmuxSession& session, const Fact& fact) {
  const auto deadline = std::chrono::steady_clock::now() + kStepLimit;
  while (!Holds(session, fact)) {
    // The clock is read only after a failed look, so the fact is tested at least once.
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

std::string Describe(std::size_t index, const Step& step) {
  std::ostringstream text;
  text << "step " << index + 1 << " (";
  for (const std::string& key : step.keys) text << key << ' ';
  if (!step.typed.empty()) text << "typed ";
  if (step.resize) text << "resize to " << step.resize->columns << " x " << step.resize->rows;
  text << "): \"" << step.fact.text << "\"";
  if (step.fact.row != 0) text << " at " << step.fact.row << "," << step.fact.col;
  if (step.fact.look) text << " in its look";
  return text.str();
}

}  // namespace

testing::AssertionResult RunSteps(const TmuxSession& session, const std::vector<Step>& steps,
                                  bool (*check)(const std::string& screen)) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    // A step without an action only waits, so its fact may hold already.
    const bool acts = !step.keys.empty() || !step.typed.empty() || step.resize;
    if (acts && Holds(session, step.fact)) {
      return testing::AssertionFailure() << Describe(i, step) << " held before the step:\n" << session.Screen();
    }
    if (!step.keys.empty()) session.SendKeys(step.keys);
    if (!step.typed.empty()) session.SendText(step.typed);
    if (step.resize) session.Resize(*step.resize);
    if (!WaitUntilHolds(session, step.fact)) {
      return testing::AssertionFailure() << Describe(i, step) << " not shown:\n" << session.Screen();
    }
    if (check != nullptr && !check(session.Screen())) {
      return testing::AssertionFailure() << Describe(i, step) << ": the screen fails its check:\n" << session.Screen();
    }
  }
  return testing::AssertionSuccess();
}

std::string RunThenReport(const std::filesystem::path& dir, const std::string& executable) {
  // The status is saved at once because stty would overwrite $?. The semicolons let the report
  // follow a failed run too; if cd fails, its status is the one reported.
  return "cd '" + dir.string() + "' && '" + executable + "'; status=$?; stty -a; echo exit=$status";
}

bool InNormalMode(const std::string& screen) {
  // Blanks or a text end must stand on both sides: stty prints a setting that is off as -icanon,
  // and echo also begins other names such as echoe.
  static const std::regex icanon(R"((^|\s)icanon(\s|$))");
  static const std::regex echo(R"((^|\s)echo(\s|$))");
  static const std::regex ixon(R"((^|\s)ixon(\s|$))");
  return std::regex_search(screen, icanon) && std::regex_search(screen, echo) && std::regex_search(screen, ixon) &&
         screen.find("quit = ^\\;") != std::string::npos;
}

void CopyShippedControlFile(const std::filesystem::path& dir) {
  // Without options copy_file throws when `dir` already holds the file.
  std::filesystem::copy_file(SourceDataFile(kControlFileName), dir / kControlFileName);
}

}  // namespace kesp::test
