#pragma once
// The back end for tests: keys and pointer events come from a script, one
// for each wait. When the script has run out while a program waits, the run
// ends with ScriptEnded, so a test drives a program to a point and then reads
// cells.
// Time passes only where the script says so: a pause in it is a wait whose
// deadline passes before anything is typed.
#include <deque>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>

#include "screen/backend.h"

namespace kesp {

struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("the key script has run out") {}
};

class HeadlessBackend : public TerminalBackend {
 public:
  explicit HeadlessBackend(bool monochrome = false) : monochrome_(monochrome) {}

  void Script(std::initializer_list<Input> input) { script_.insert(script_.end(), input.begin(), input.end()); }
  void Script(Input input) { script_.push_back(input); }
  void Script(std::span<const Key> keys) { script_.insert(script_.end(), keys.begin(), keys.end()); }
  void Script(std::span<const Input> input) { script_.insert(script_.end(), input.begin(), input.end()); }
  void ScriptText(std::string_view text);
  // A click: `button` pressed and released over the cell, each at a wait of its own.
  void ScriptClick(int row, int column, PointerButton button = PointerButton::Left);
  // `waits` waits with a deadline each see it pass with nothing typed; a wait
  // without one lets the time go by and takes the next key.
  void ScriptPauses(int waits = 1) { script_.insert(script_.end(), static_cast<std::size_t>(waits), std::nullopt); }
  bool ScriptDone() const { return script_.empty(); }

  int Bells() const { return bells_; }
  int Presents() const { return presents_; }

  bool Monochrome() const override { return monochrome_; }
  void Present(const Console&) override { ++presents_; }
  bool WaitForInput(const Console&, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) override;
  void TakeArrivedInput(std::deque<Input>&) override {}
  void Bell() override { ++bells_; }

 private:
  bool monochrome_;
  std::deque<std::optional<Input>> script_;  // nothing: a pause
  int bells_ = 0;
  int presents_ = 0;
};

}  // namespace kesp
