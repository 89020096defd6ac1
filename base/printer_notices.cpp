/*
 * Collects what a printer has to say, merging repeats, and keeps a ready copy of the latest for a
 * signal handler. Each Add updates the list and then publishes: the lines are formatted into the
 * copy not in use, and an atomic index switches readers to it. Now only reads that index and hands
 * out views into the copy.
 */
#include "base/printer_notices.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "screen/escaped_text.h"

namespace kesp {
namespace {

// A command's standard error as lines of a notice, each after two blanks.
std::string Indented(std::string_view text) {
  std::string lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines += "\n  " + Escaped(text.substr(0, end));
    // A final newline leaves nothing behind it, so "a\nb\n" gives two lines, not three.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
  }
  return lines;
}

constexpr std::size_t kCopyBytes = PrinterNotices::kAtASignal * PrinterNotices::kMostBytesAtASignal;

}  // namespace

PrinterNotices::PrinterNotices() {
  // Room for the largest snapshot, so Publish never has to reallocate bytes a reader may be
  // looking at.
  for (Copy& copy : copies_) copy.bytes.reset(new char[kCopyBytes]);
}

void PrinterNotices::Add(std::string_view printer, std::string_view reason, std::string_view standardError) {
  Notice notice{Escaped(std::string(printer) + ": " + std::string(reason)), {}, 1, ++said_};
  if (!standardError.empty()) notice.tail = "; its standard error ended:" + Indented(standardError);
  const auto same = std::find_if(notices_.begin(), notices_.end(), [&](const Notice& known) {
    return known.head == notice.head && known.tail == notice.tail;
  });
  if (same == notices_.end()) {
    notices_.push_back(std::move(notice));
  } else {
    // A repeat keeps its place in the list; only its count and its time change.
    ++same->times;
    same->lastSaid = said_;
  }
  Publish();
}

std::string PrinterNotices::LineOf(const Notice& notice) {
  const std::string times = notice.times == 1 ? "" : " (" + std::to_string(notice.times) + " times)";
  return notice.head + times + notice.tail;
}

std::vector<std::string> PrinterNotices::Lines() const {
  std::vector<std::string> lines;
  for (const Notice& notice : notices_) lines.push_back(LineOf(notice));
  return lines;
}

// The notices said last are those said after the kAtASignal-th latest time.
void PrinterNotices::Publish() {
  std::vector<std::size_t> times;
  for (const Notice& notice : notices_) times.push_back(notice.lastSaid);
  std::sort(times.begin(), times.end(), std::greater<>());
  // Times are distinct and start at 1, so 0 lets all through. With ten notices last said at 1 to
  // 10, the ninth latest is 2, and the eight said at 3 to 10 stay.
  const std::size_t since = times.size() > kAtASignal ? times[kAtASignal] : 0;
  const int next = 1 - current_.load();
  Copy& copy = copies_[next];
  copy.count = 0;
  char* room = copy.bytes.get();
  for (const Notice& notice : notices_) {
    if (notice.lastSaid <= since) continue;
    const std::string line = LineOf(notice);
    const std::size_t length = std::min(line.size(), kMostBytesAtASignal);
    std::memcpy(room, line.data(), length);
    copy.lines[copy.count++] = {room, length};
    room += length;
  }
  // Switched only once the copy is complete, so a handler interrupting earlier still reads the
  // previous one.
  current_.store(next);
}

PrinterNotices::Snapshot PrinterNotices::Now() const noexcept {
  const Copy& copy = copies_[current_.load()];
  return {copy.lines, copy.count};
}

}  // namespace kesp
