#pragma once
// The error handler's surroundings in the tests: a headless console whose
// rows 22 to 25 are filled with '#' in white on blue, the colours, and the
// program's names; a listener that keeps what the run is told, and an
// exit point that counts and hands over to the shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/error_handler.h"
#include "framework/program_end.h"
#include "framework/run_listener.h"
#include "screen/headless_backend.h"

namespace kesp {

// What the run is told: each time, whether a person is needed.
struct ToldListener final : RunListener {
  void PersonNeeded(bool needed) override { told.push_back(needed); }
  std::vector<bool> told;
};

class ErrorHandlerTest : public ::testing::Test {
 protected:
  ErrorHandlerTest() {
    console.SetColours(15, 1);
    for (int row = 22; row <= 25; ++row) {
      console.Locate(row, 1);
      console.Print(std::string(row == 25 ? 79 : 80, '#'));
    }
  }

  ErrorHandler Handler(HandlerVariant variant) {
    return ErrorHandler(variant, {screen, colours, programName, fileName, &listener}, [this] {
      ++exits;
      throw HandOverRequest{"KESPMENU"};
    });
  }

  HeadlessBackend backend;
  Console console{backend};
  TextScreen screen{console};
  ConsoleColours colours{15, 1, 4};
  std::string programName = "KESPDEMO";
  CurrentFileName fileName{":TOLBCNTL", ".FIL"};
  ToldListener listener;
  int exits = 0;
};

}  // namespace kesp
