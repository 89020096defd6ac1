/*
 * Turns a wait for input into either real input or the tour's next key. StartRun lays out the keys
 * of a run and comes before its first wait; WaitForInput then queues them one by one as the
 * display's wait runs out. Real input passes through Arrived, which ends the playing through Stop.
 * A kiosk's idle time counts from lastKey_, and visitorCame_ carries a visitor from Pause into the
 * next StartRun.
 */
#include "package/tour/tour_player.h"

#include <utility>

#include "framework/program_end.h"

namespace kesp {
namespace {

std::optional<KeyDeadline> Sooner(std::optional<KeyDeadline> a, std::optional<KeyDeadline> b) {
  // Either deadline may be missing; with neither, the result is empty too.
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

}  // namespace

std::optional<double> TourPace(std::string_view setting) {
  if (setting.empty()) return 1.0;
  return PositiveDecimal(setting);
}

TourPlayer::TourPlayer(TerminalBackend& display, const Tour& tour, TourSettings settings)
    : display_(display), tour_(tour), settings_(std::move(settings)) {}

TourPlayer::Clock::duration TourPlayer::AtPace(double seconds) const {
  // The pace divides, so it must not be zero: a step of 3 seconds stands 1.5 at pace 2 and 6 at
  // pace 0.5.
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds / settings_.pace));
}

void TourPlayer::StartRun(std::optional<MonitorType> stored) {
  keys_ = TourKeys(tour_, stored);
  next_ = 0;
  // Reading the flag also clears it, so a visitor in the pause takes over one run only.
  playing_ = !std::exchange(visitorCame_, false);
  if (playing_ && settings_.playing) settings_.playing();
}

void TourPlayer::Pause(Console& console) {
  console.Present();
  std::deque<Input> typed;
  if (!display_.WaitForInput(console, typed, Clock::now() + AtPace(tour_.steps.back().seconds))) return;
  visitorCame_ = true;
  lastKey_ = Clock::now();
  if (!typed.empty()) typed.pop_front();  // the key or click that stops the tour does nothing
  for (const Input& input : typed) console.TypeAhead(input);
}

bool TourPlayer::WaitForInput(const Console& console, std::deque<Input>& queue, std::optional<KeyDeadline> deadline) {
  // Comes before keys_[next_] is read, since after the last key there is no next one. Stop also
  // restarts the idle time.
  if (playing_ && (personNeeded_ || next_ == keys_.size())) Stop();
  const std::size_t before = queue.size();
  std::optional<KeyDeadline> until;  // when the tour types its next key, or the kiosk's run ends
  if (playing_) {
    until = Clock::now() + AtPace(keys_[next_].secondsBefore);
  } else if (Loops() && !personNeeded_) {
    until = lastKey_ + settings_.idle;
  }
  if (display_.WaitForInput(console, queue, Sooner(until, deadline))) {
    Arrived(queue, before);
    return true;
  }
  // On a tie the player's own time wins over the caller's.
  if (!until || (deadline && *deadline < *until)) return false;  // the caller's deadline came first
  if (!playing_) throw EndOfRun{.leftIdle = true};  // nobody came: the run ends here, as any run ends
  queue.push_back(keys_[next_++].key);
  return true;
}

void TourPlayer::TakeArrivedInput(std::deque<Input>& queue) {
  const std::size_t before = queue.size();
  display_.TakeArrivedInput(queue);
  if (queue.size() > before) Arrived(queue, before);
}

void TourPlayer::Arrived(std::deque<Input>& queue, std::size_t before) {
  lastKey_ = Clock::now();
  if (!playing_) return;
  // Only the first new input is dropped: of three that arrive together, two stay for the program.
  if (queue.size() > before) queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(before));
  Stop();
}

void TourPlayer::Stop() {
  playing_ = false;
  lastKey_ = Clock::now();
  if (settings_.stopped) {
    // next_ is the key to come, so the chapter reached is that of the key before it; with none
    // typed yet it is the first.
    const std::size_t chapter = next_ > 0 ? keys_[next_ - 1].chapter : 0;
    settings_.stopped(tour_.chapters[chapter]);
  }
}

}  // namespace kesp
