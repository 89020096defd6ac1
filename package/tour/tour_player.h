#pragma once
// The self-running tour's player: a back end between the console and the
// display that types the tour's keys into the console's key queue, where
// typed keys go, each once the screen before it has stood its time at the
// pace asked for; that wait is a wait for a real key with the time as its
// deadline. The first real key, pointer event or touch of the screen stops
// the tour and does nothing else: the visitor has the keys from the next one on, at the
// screen the tour had reached. An error handler's prompt stops it too, for a
// person to see the fault (the run tells the player, its RunListener, and
// asks it whether the keys it acts on are the tour's). In
// kiosk use a run with nobody at it for the idle time ends, as any run ends
// (EndOfRun, leftIdle), unless a fault waits for a person; the tour then
// plays again in a fresh run. Both editions play it through this one piece.
#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/run_listener.h"
#include "package/tour/tour_table.h"
#include "package/tour/tour_use.h"
#include "screen/backend.h"
#include "screen/console.h"

namespace kesp {

// How long a kiosk's run waits for a key before the tour starts again.
inline constexpr std::chrono::milliseconds kKioskIdle = std::chrono::minutes(2);

// The factor a pace setting gives: 1 when it is empty, else a positive
// decimal number (2 plays twice as fast); nothing for anything else.
std::optional<double> TourPace(std::string_view setting);

struct TourSettings {
  double pace = 1;
  TourUse use = TourUse::kOnce;  // a kiosk's: the tour again and again, and again after the idle time
  std::chrono::milliseconds idle = kKioskIdle;
  // What the edition shows beside the screen as the tour plays a run, and
  // as it stops in a chapter; nothing where it has no room.
  std::function<void()> playing = {};
  std::function<void(std::string_view chapter)> stopped = {};
};

class TourPlayer final : public TerminalBackend, public RunListener {
 public:
  TourPlayer(TerminalBackend& display, const Tour& tour, TourSettings settings);

  bool Loops() const { return settings_.use == TourUse::kKiosk; }

  // A fresh run starts at the title screen: the tour plays it from its first
  // step, choosing the monitor type whose ready-made record is `stored`,
  // unless a visitor came in the pause before it.
  void StartRun(std::optional<MonitorType> stored);

  // Between two runs in kiosk use: the cleared screen stands for the time of
  // the tour's last step. A key meanwhile is a visitor's, who has the keys
  // of the next run.
  void Pause(Console& console);

  bool Monochrome() const override { return display_.Monochrome(); }
  void Present(const Console& console) override { display_.Present(console); }
  bool WaitForInput(const Console& console, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) override;
  void TakeArrivedInput(std::deque<Input>& queue) override;
  void Bell() override { display_.Bell(); }
  void Announce(std::string_view text) override { display_.Announce(text); }

  void PersonNeeded(bool needed) override { personNeeded_ = needed; }
  // Until a visitor's key stops it, every key in the queue is the tour's.
  bool TourIsTyping() const override { return playing_; }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::duration AtPace(double seconds) const;
  // A real key, pointer event or touch has come: the input from `before` on is new.
  void Arrived(std::deque<Input>& queue, std::size_t before);
  void Stop();

  TerminalBackend& display_;
  const Tour& tour_;
  TourSettings settings_;
  std::vector<TourKey> keys_;  // what this run's tour types
  std::size_t next_ = 0;       // the next of them
  bool playing_ = false;
  bool visitorCame_ = false;   // in the pause between two runs
  bool personNeeded_ = false;  // an error handler's messages wait for an answer
  Clock::time_point lastKey_ = Clock::now();
};

}  // namespace kesp
