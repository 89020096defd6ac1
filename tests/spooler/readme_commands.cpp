/*
 * Turns the README's command lines into argument lists and printer settings that the tests can run
 * against their own scheduler.
 */
#include "tests/spooler/readme_commands.h"

#include <sstream>

namespace kesp::test::readme {

std::vector<std::string> Words(const std::string& command, const std::map<std::string, std::string>& replaced) {
  std::vector<std::string> words;
  std::istringstream in(command);
  for (std::string word; in >> word;) {
    const auto replacement = replaced.find(word);
    // Only a whole word is replaced: a key "$HOME/reports.pdf" leaves
    // "KESP_PRINTER=$HOME/reports.pdf" as it is, which needs a key of its own.
    words.push_back(replacement != replaced.end() ? replacement->second : word);
  }
  return words;
}

std::string PrinterSetting(const std::string& commandLine) {
  const std::string name = "KESP_PRINTER=";
  const std::size_t start = commandLine.find(name) + name.size();
  if (commandLine[start] == '\'') return commandLine.substr(start + 1, commandLine.find('\'', start + 1) - start - 1);
  // A value at the end of the line has no blank after it; the huge count is then cut to what is
  // left.
  return commandLine.substr(start, commandLine.find(' ', start) - start);
}

std::string ThroughServer(const std::string& setting, const std::string& server) {
  return "|lp -h " + server + setting.substr(std::string("|lp").size());
}

}  // namespace kesp::test::readme
