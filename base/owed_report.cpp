#include "base/owed_report.h"

#include <algorithm>

#include "base/line_bytes.h"

namespace kesp {
namespace {

std::size_t LineCount(std::string_view bytes) { return static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')); }

std::size_t FormFeeds(std::string_view bytes) {
  std::size_t count = 0;
  for (std::size_t at = bytes.find(kFormFeedLine); at != std::string_view::npos; at = bytes.find(kFormFeedLine, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

void OwedReport::Expect(std::span<const std::string> lines) {
  // The jobs taken whole are done with; what was still to come of an
  // earlier report is not: that report was left and will not go on.
  bytes_.erase(0, jobStart_);
  taken_ -= jobStart_;
  handed_ -= jobStart_;
  jobStart_ = 0;
  bytes_.resize(handed_);
  for (const std::string& line : lines) bytes_ += LineBytes(line);
  bytes_ += kFormFeedLine;
  Publish();
}

void OwedReport::Hand(std::string_view operation) {
  if (std::string_view(bytes_).substr(handed_).starts_with(operation)) {
    handed_ += operation.size();
    return;
  }
  bytes_.insert(handed_, operation);
  handed_ += operation.size();
  Publish();
}

void OwedReport::TakeHanded() {
  if (taken_ == handed_) return;
  // A job ends with its form feed: the next one starts after the last form feed taken.
  const std::string_view taken = std::string_view(bytes_).substr(0, handed_);
  const std::size_t formFeed = taken.rfind(kFormFeedLine);
  if (formFeed != std::string_view::npos && formFeed >= taken_) jobStart_ = formFeed + kFormFeedLine.size();
  reportsTaken_ += FormFeeds(taken.substr(taken_));
  taken_ = handed_;
  Publish();
}

void OwedReport::LoseJob() {
  if (taken_ <= jobStart_) return;
  taken_ = jobStart_;
  Publish();
}

void OwedReport::Forget() {
  bytes_.clear();
  taken_ = handed_ = jobStart_ = 0;
  Publish();
}

std::size_t OwedReport::OwedLines() const { return LineCount(Owed()); }

OwedReport::Snapshot OwedReport::Now() const noexcept {
  const Copy& copy = copies_[current_.load()];
  return {copy.bytes, copy.lines};
}

void OwedReport::Publish() {
  const int next = 1 - current_.load();
  copies_[next].bytes.assign(Owed());
  copies_[next].lines = OwedLines();
  current_.store(next);
}

}  // namespace kesp
