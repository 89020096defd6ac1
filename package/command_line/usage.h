#pragma once
// What the package says about itself, as data: the text of --help and of the
// manual page. The manual page says all of it; --help, the short form, says
// the description's first paragraph and the sections marked for it, each of
// their texts up to the end of its first sentence. The README's tables of the
// programs, the help and leaving keys, the keys, the exit statuses and the
// settings name the same terms.
#include <span>
#include <string>
#include <string_view>

namespace kesp::usage {

// A term and what it means: a program, an option, a key, a setting, a file,
// an exit status, an example.
struct Entry {
  std::string_view term;
  std::string_view meaning;
};

// A part of the help: paragraphs, then entries. The same part is a section
// of the manual page under its own heading.
struct Section {
  std::string_view heading;        // in --help
  std::string_view manualHeading;  // in the manual page
  std::span<const std::string_view> paragraphs;
  std::span<const Entry> entries;
  bool inHelp;  // --help shows it, each text by its first sentence
};

inline constexpr std::string_view kPackage = "kesp";
// The command on the path, and the executable behind it.
inline constexpr std::string_view kCommand = "kesp";
inline constexpr std::string_view kSummary = "construction cost-estimating demonstration package";
// The last line of --help, the short form.
inline constexpr std::string_view kHelpClosing = "The manual page, man kesp, says all of it in full.";

// The package's version, as the build states it.
std::string_view Version();

// The forms of the command line, each after the command's name.
std::span<const std::string_view> Synopsis();

// The paragraphs that describe the package as a whole; --help shows the first.
std::span<const std::string_view> Description();

// The programs, each by the name hand-overs and --program use and with what
// it shows; the first is the tutorial, where a run normally starts.
std::span<const Entry> Programs();

// The program called `name` in any case ("kespmenu" is KESPMENU), or null.
const Entry* ProgramNamed(std::string_view name);

// The name of the link that starts the run at `program`: its name in lower case.
std::string LinkName(const Entry& program);

// The programs, the options, the keys for help and for leaving, the keys, the
// settings, the files, the exit statuses, the examples and where to read
// more, in the order --help and the manual page show them.
std::span<const Section> Sections();

// The section under `heading`, or null.
const Section* SectionNamed(std::string_view heading);

}  // namespace kesp::usage
