#include "screen/terminal/startup_probe.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/terminal/key_reader.h"

namespace kesp {
namespace {

TEST(StartupProbe, TakesTheAnswersAndLeavesTheKeys) {
  const struct {
    std::string read;
    bool finished, synchronized, keyboard;
    std::string left;
  } cases[] = {
      {"\x1b[?2026;2$y\x1b[?62;22c", true, true, false, ""},       // supported, off
      {"\x1b[?2026;1$y\x1b[?1;2c", true, true, false, ""},         // supported, on
      {"\x1b[?2026;0$y\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", true, false, false, ""},  // not known
      {"\x1b[?2026;4$y\x1b[?6c", true, false, false, ""},          // permanently off
      {"\x1b[?1;2c", true, false, false, ""},                      // no answer to the first questions (tmux)
      {"\x1b[?2026;2$y\x1b[?0u\x1b[?62;22c", true, true, true, ""},  // the keyboard protocol, no flags set
      {"\x1b[?31u\x1b[?62c", true, false, true, ""},               // flags already set
      {"a\x1b[A\x1b[?2026;2$yb\x1b[?62c\r", true, true, false, "a\x1b[Ab\r"},  // keys typed meanwhile stay
      {"\x1b[?2026;2$y\x1b[?6", false, true, false, "\x1b[?6"},    // the rest of the answer is still to come
      {"\x1b[?0u", false, false, true, ""},                        // the device attributes still to come
      {"x\x1b[27u", false, false, false, "x\x1b[27u"},              // Esc in the protocol's form is a key
  };
  for (const auto& c : cases) {
    std::string bytes = c.read;
    const ProbeReplies replies = TakeProbeReplies(bytes);
    EXPECT_EQ(replies.finished, c.finished) << testing::PrintToString(c.read);
    EXPECT_EQ(replies.synchronizedOutput, c.synchronized) << testing::PrintToString(c.read);
    EXPECT_EQ(replies.keyboardProtocol, c.keyboard) << testing::PrintToString(c.read);
    EXPECT_EQ(bytes, c.left) << testing::PrintToString(c.read);
  }
}

TEST(EscWait, IsEscdelayInMillisecondsAnd25WithoutIt) {
  const struct {
    const char* value;
    int milliseconds;
  } cases[] = {{nullptr, 25}, {"", 25}, {"0", 0}, {"100", 100}, {"1000", 1000}, {"-5", 25}, {"10ms", 25}, {"x", 25}};
  for (const auto& c : cases) {
    EXPECT_EQ(EscWait(c.value).count(), c.milliseconds) << (c.value ? c.value : "unset");
  }
}

}  // namespace
}  // namespace kesp
