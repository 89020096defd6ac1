#pragma once
// What the package says about itself, as data: the text of every
// executable's --help and of the manual page. The README's tables of the
// programs, keys, exit statuses and settings name the same terms.
#include <span>
#include <string>
#include <string_view>

namespace kesp::usage {

// A term and what it means: an option, a key, an exit status, a setting.
struct Entry {
  std::string_view term;
  std::string_view meaning;
};

// One of the five executables and the program it starts the run at.
struct Executable {
  std::string_view name;     // "kesptext"
  std::string_view program;  // "KESPTEXT"
  std::string_view shows;    // what the program shows
};

// A part of the help: paragraphs, then entries. The same part is a section
// of the manual page under its own heading.
struct Section {
  std::string_view heading;        // in --help
  std::string_view manualHeading;  // in the manual page
  std::span<const std::string_view> paragraphs;
  std::span<const Entry> entries;
};

inline constexpr std::string_view kPackage = "kesp";
inline constexpr std::string_view kLauncher = "kesp";
inline constexpr std::string_view kSummary = "construction cost-estimating demonstration package";

// The package's version, as the build states it.
std::string_view Version();

// The paragraphs that describe the package as a whole.
std::span<const std::string_view> Description();

std::span<const Executable> Executables();

// "KESPTEXT, the tutorial: ...": the program an executable starts at, and what it shows.
std::string Describe(const Executable& executable);

// The executable whose program is `program`, or null.
const Executable* ExecutableOf(std::string_view program);

// The command-line options, the keys, the exit statuses, the settings and
// the working folder, in the order --help and the manual page show them.
std::span<const Section> Sections();

// The section under `heading`, or null.
const Section* SectionNamed(std::string_view heading);

}  // namespace kesp::usage
