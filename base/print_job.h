#pragma once
// A print job: what a report prints, given to the printer whole: the line
// width it sets, its lines, and the form feed that ends it. A position names
// one of its operations in the order they print, so that a printer's fault
// can say where it happened and where the job goes on.
#include <compare>
#include <cstddef>
#include <string>
#include <vector>

namespace kesp {

// What an operation of a job does.
enum class JobStep { Width, Line, FormFeed };

// One operation of a job: 0 its width setting, 1 to n its n lines, n + 1 its
// form feed; n + 2 is past its end.
struct JobPosition {
  std::size_t operation = 0;

  JobPosition Next() const { return {operation + 1}; }
  auto operator<=>(const JobPosition&) const = default;
};

// Where a new job starts, and where a destination that lost a job takes it again.
inline constexpr JobPosition kJobStart{};

struct PrintJob {
  int width = 0;
  std::vector<std::string> lines;  // each ended by CR LF; the form feed follows the last

  JobStep StepAt(JobPosition at) const;
  // The line at a position of JobStep::Line, and its index among the lines.
  std::size_t LineIndex(JobPosition at) const { return at.operation - 1; }
  const std::string& LineAt(JobPosition at) const { return lines[LineIndex(at)]; }
  JobPosition FormFeed() const { return {lines.size() + 1}; }
  JobPosition End() const { return {lines.size() + 2}; }

  // What the operation at `at` gives a line device: a line and CR LF, the
  // form feed as a line of its own, nothing for the width.
  std::string Bytes(JobPosition at) const;
  // The bytes of every operation from `from` to the end.
  std::string BytesFrom(JobPosition from) const;
};

}  // namespace kesp
