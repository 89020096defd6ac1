#pragma once
// Whether the lines of a help window fit it as the windows show them.
#include <gtest/gtest.h>

#include "toolkit/text_window.h"

namespace kesp::test {

// Every line two blanks in and no longer than the text width (nothing is cut
// off), one line for each row inside the frame.
testing::AssertionResult HelpLinesFit(const TextWindow& window);

}  // namespace kesp::test
