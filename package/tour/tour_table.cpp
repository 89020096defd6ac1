/*
 * Parses the text table of a tour into chapters and steps, then turns the steps into the timed
 * keys of one run. ReadTour goes line by line and hands each line that is not blank, a remark or a
 * chapter to ReadStep, which relies on the chapters and steps read so far. Helpers report bad
 * fields by throwing std::invalid_argument, and ReadTour puts the line number in front. TourKeys
 * then needs a tour with at least one step, which ReadTour ensures.
 */
#include "package/tour/tour_table.h"

#include <cstdlib>
#include <stdexcept>

#include "screen/pc_keys.h"

namespace kesp {

extern const std::string_view kShippedTourTable;

namespace {

// The carriage return counts as a blank, so lines that end in CR LF read the same as lines that
// end in LF.
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kChapter = "chapter ";
constexpr std::string_view kNoKey = "-";
constexpr std::string_view kMonitorType = "MonitorType";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The first word of `text`, taken off it.
std::string_view TakeWord(std::string_view& text) {
  text = Trimmed(text);
  // With no blank left, find_first_of gives npos and the minimum makes the rest of the text the
  // word. An empty text gives an empty word.
  const std::size_t end = std::min(text.find_first_of(kBlanks), text.size());
  const std::string_view word = text.substr(0, end);
  text.remove_prefix(end);
  return word;
}

// A key of the PC key table by its name, Space, or the character a key types.
Key KeyNamed(std::string_view name) {
  if (name == "Space") return Key::Char(' ');
  for (const NamedKey& key : kNamedKeys) {
    if (key.name == name) return key.codes.plain;
  }
  // Printable ASCII from ! to ~ only; a byte above 0x7f fails one of the two comparisons whether
  // char is signed or not.
  if (name.size() == 1 && name[0] > ' ' && name[0] < 0x7f) return Key::Char(static_cast<std::uint8_t>(name[0]));
  throw std::invalid_argument("no key named " + std::string(name));
}

double Seconds(std::string_view word) {
  const std::optional<double> seconds = PositiveDecimal(word);
  if (!seconds) throw std::invalid_argument("no time in seconds: \"" + std::string(word) + "\"");
  return *seconds;
}

TourStep ReadStep(std::string_view fields, const Tour& tour) {
  TourStep step;
  const std::string_view key = TakeWord(fields);
  const bool first = tour.steps.empty();
  // Holds exactly when the first step has a key or a later one has none, so both mistakes are
  // caught in one test.
  if ((key == kNoKey) != first) throw std::invalid_argument(first ? "the first step has no key: -" : "a step without a key");
  if (key == kMonitorType) {
    step.choosesMonitorType = true;
  } else if (key != kNoKey) {
    step.key = KeyNamed(key);
  }
  step.seconds = Seconds(TakeWord(fields));
  if (!Trimmed(fields).empty()) throw std::invalid_argument("more than a key and its seconds");
  // Must precede the subtraction below, which would wrap around with no chapters.
  if (tour.chapters.empty()) throw std::invalid_argument("a step before the first chapter");
  step.chapter = tour.chapters.size() - 1;
  return step;
}

}  // namespace

std::optional<double> PositiveDecimal(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  const auto digits = [](std::string_view part) { return part.find_first_not_of("0123456789") == std::string_view::npos; };
  // Rejects an empty text, a lone point, signs, exponents and a second point, which lands in the
  // fraction: 1.2.3 splits into 1 and 2.3. At most 9 whole digits keep the value below
  // 1,000,000,000.
  if (whole.size() + fraction.size() == 0 || !digits(whole) || !digits(fraction) || whole.size() > 9) return std::nullopt;
  // A point needs a digit after it, though not before it: .25 passes and 2. does not.
  if (point != std::string_view::npos && fraction.empty()) return std::nullopt;
  const double value = std::strtod(std::string(text).c_str(), nullptr);
  // Zero gets this far as plain digits, as in 0 or 0.00.
  if (value <= 0) return std::nullopt;
  return value;
}

Tour ReadTour(std::string_view table) {
  Tour tour;
  // The number rises for blank lines and remarks too, so it matches the line in the table.
  for (int number = 1; !table.empty(); ++number) {
    const std::size_t end = std::min(table.find('\n'), table.size());
    const std::string_view line = Trimmed(table.substr(0, end));
    // Skips the newline as well; the minimum covers a last line without one.
    table.remove_prefix(std::min(end + 1, table.size()));
    if (line.empty() || line.front() == '#') continue;
    try {
      if (line.starts_with(kChapter)) {
        tour.chapters.emplace_back(Trimmed(line.substr(kChapter.size())));
      } else {
        tour.steps.push_back(ReadStep(line, tour));
      }
    } catch (const std::invalid_argument& error) {
      throw std::invalid_argument("line " + std::to_string(number) + ": " + error.what());
    }
  }
  // The first step types nothing, so a key needs a second step.
  if (tour.steps.size() < 2) throw std::invalid_argument("a tour needs a key to type");
  return tour;
}

const Tour& ShippedTour() {
  // Read on the first call; the reference stays good for the rest of the process.
  static const Tour tour = ReadTour(kShippedTourTable);
  return tour;
}

std::vector<TourKey> TourKeys(const Tour& tour, std::optional<MonitorType> stored) {
  std::vector<TourKey> keys;
  double before = tour.steps.front().seconds;
  for (std::size_t i = 1; i < tour.steps.size(); ++i) {
    const TourStep& step = tour.steps[i];
    std::optional<Key> key = step.key;
    if (step.choosesMonitorType && stored == MonitorType::Monochrome) key = keys::Down;
    // Leaves `before` as it is, so the skipped step's seconds are dropped. With steps of 5, 3 (the
    // monitor type) and 2 seconds, a monochrome record gives Down after 5 and the next key after
    // 3; otherwise that next key comes after 5. The last step's seconds precede no key.
    if (!key) continue;  // no key: the screen before stands on
    keys.push_back({*key, before, step.chapter});
    before = step.seconds;
  }
  return keys;
}

}  // namespace kesp
