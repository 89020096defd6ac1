#pragma once
// Runs a program to its end, without a terminal, and keeps what it wrote.
#include <filesystem>
#include <string>
#include <vector>

namespace kesp::test {

struct CommandResult {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

struct CommandOptions {
  std::filesystem::path directory = {};       // empty: the current one
  std::vector<std::string> environment = {};  // NAME=value settings added; NAME= alone removes one
  std::filesystem::path outputFile = {};      // standard output into this file instead
};

// Runs `arguments` (the program looked up on PATH) with standard input
// from /dev/null.
CommandResult RunCommand(const std::vector<std::string>& arguments, const CommandOptions& options = {});

}  // namespace kesp::test
