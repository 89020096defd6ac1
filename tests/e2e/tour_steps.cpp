#include "tests/e2e/tour_steps.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kesp::test {
namespace {

// The ANSI colour of a PC colour: the PC's colour bits are blue, green, red,
// ANSI's red, green, blue; 8-15 are the bright ones in both.
int AnsiColour(int pc) {
  static constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsiOfPc[pc & 7] + (pc & 8);
}

Look LookOfAttribute(int attribute) {
  return {.foreground = AnsiColour(attribute & 15), .background = AnsiColour((attribute >> 4) & 7)};
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "row col look "text"" or "end".
Fact ReadFact(const std::string& text, const std::map<std::string, Look>& looks) {
  if (Trimmed(text) == "end") return {.row = 0, .col = 0, .text = "exit=0"};
  const std::size_t open = text.find('"');
  const std::size_t close = text.rfind('"');
  if (open == std::string::npos || close == open) throw std::invalid_argument("no quoted text");
  std::istringstream fields(text.substr(0, open));
  Fact fact;
  std::string look;
  if (!(fields >> fact.row >> fact.col >> look)) throw std::invalid_argument("no row, column and look");
  if (look != "-") {
    const auto known = looks.find(look);
    if (known == looks.end()) throw std::invalid_argument("no look named " + look);
    fact.look = known->second;
  }
  fact.text = text.substr(open + 1, close - open - 1);
  return fact;
}

}  // namespace

std::vector<Step> ReadTourSteps(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::vector<Step> steps;
  std::map<std::string, Look> looks;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    try {
      if (line.empty() || line.front() == '#') continue;
      if (line.starts_with("look ")) {
        std::istringstream fields(line.substr(5));
        std::string name, attribute;
        if (!(fields >> name >> attribute)) throw std::invalid_argument("no name and attribute");
        looks[name] = LookOfAttribute(std::stoi(attribute, nullptr, 16));
        continue;
      }
      const std::size_t bar = line.find('|');
      if (bar == std::string::npos) throw std::invalid_argument("no |");
      Step step;
      std::istringstream keys(line.substr(0, bar));
      for (std::string key; keys >> key;)
        if (key != "-") step.keys.push_back(key);
      step.fact = ReadFact(line.substr(bar + 1), looks);
      steps.push_back(step);
    } catch (const std::exception& error) {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  return steps;
}

}  // namespace kesp::test
