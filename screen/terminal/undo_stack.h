#pragma once
// The changes made to the terminal, each pushed together with the step that
// undoes it; on the way out they are undone once, in reverse order.
#include <functional>
#include <utility>
#include <vector>

namespace kesp {

class UndoStack {
 public:
  UndoStack() = default;
  UndoStack(const UndoStack&) = delete;
  UndoStack& operator=(const UndoStack&) = delete;
  ~UndoStack() { Unwind(); }

  void Push(std::function<void()> undo) { steps_.push_back(std::move(undo)); }

  void Unwind() noexcept {
    while (!steps_.empty()) {
      const std::function<void()> step = std::move(steps_.back());
      steps_.pop_back();
      step();
    }
  }

 private:
  std::vector<std::function<void()>> steps_;
};

}  // namespace kesp
