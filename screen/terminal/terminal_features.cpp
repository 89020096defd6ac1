#include "screen/terminal/terminal_features.h"

#include <algorithm>
#include <cstring>

#include "screen/terminal/known_terminals.h"

namespace kesp {
namespace {

bool SetsByOsc4(const TerminalCapabilities& caps) { return caps.initc.starts_with("\x1b]4;"); }

// The Linux console sets its colours in a form of its own, which any other
// terminal would read as the start of a string that swallows what follows:
// it is used only where the entry gives that form and the terminal answered
// as the console does (primary attributes ?6, neither a version nor
// secondary attributes).
bool IsLinuxConsole(const TerminalCapabilities& caps, const ProbeReplies& replies) {
  return caps.initc.starts_with("\x1b]P") && replies.primary == "?6" && replies.version.empty() && !replies.secondary;
}

bool AllAnswered(const ProbeReplies& replies) {
  return std::all_of(replies.palette.begin(), replies.palette.end(), [](const auto& colour) { return colour.has_value(); });
}

std::optional<PaletteChange> PaletteOf(const TerminalCapabilities& caps, const ProbeReplies& replies,
                                       const TerminalTraits& traits) {
  if (IsLinuxConsole(caps, replies)) return PaletteChangeByReset(PaletteForm::kLinuxConsole);
  // OSC 4 only where the terminal showed that it takes it: by answering it,
  // by its palette stack, or by its row of the known terminals.
  if (traits.paletteSetting == false) return std::nullopt;
  if (traits.paletteStack.value_or(replies.paletteStack)) return PaletteChangeByStack();
  if (AllAnswered(replies)) return PaletteChangeByAnswers(replies.palette);
  if (traits.paletteSetting == true) return PaletteChangeByReset(PaletteForm::kOsc4);
  return std::nullopt;
}

}  // namespace

std::optional<PaletteChoice> PaletteChoiceOf(const char* setting) {
  if (setting == nullptr || *setting == '\0' || std::strcmp(setting, "pc") == 0) return PaletteChoice::kPc;
  if (std::strcmp(setting, "terminal") == 0) return PaletteChoice::kTerminal;
  return std::nullopt;
}

std::optional<MouseChoice> MouseChoiceOf(const char* setting) {
  if (setting == nullptr || *setting == '\0' || std::strcmp(setting, "1") == 0) return MouseChoice::kTake;
  if (std::strcmp(setting, "0") == 0) return MouseChoice::kLeave;
  return std::nullopt;
}

bool AsksForThePalette(const TerminalCapabilities& caps, Palette palette, PaletteChoice choice) {
  return choice == PaletteChoice::kPc && palette != Palette::kMonochrome && SetsByOsc4(caps);
}

std::string RepeatTrial(const TerminalCapabilities& caps) {
  if (caps.rep.empty()) return {};
  return (caps.home.empty() ? Expand(caps.cup, 0, 0) : caps.home) + Expand(caps.rep, 'x', 2);
}

TerminalFeatures FeaturesOf(const TerminalCapabilities& caps, Palette palette, PaletteChoice choice, MouseChoice mouse,
                            const ProbeReplies& replies) {
  static constexpr TerminalTraits kUnknown{};
  const KnownTerminal* known = KnownTerminalOf(replies);
  const TerminalTraits& traits = known != nullptr ? known->traits : kUnknown;
  TerminalFeatures features;
  features.synchronizedOutput = traits.synchronizedOutput.value_or(replies.synchronizedOutput);
  features.keyboardProtocol = traits.keyboardProtocol.value_or(replies.keyboardProtocol);
  features.beyondTerminfo = {
      .repeat = !caps.rep.empty() && traits.repeat.value_or(replies.cursorColumn == kColumnAfterRepeat),
      .eraseCharacters = traits.eraseCharacters.value_or(false),
      .backgroundErase = traits.backgroundErase.value_or(false),
  };
  if (choice == PaletteChoice::kPc && palette != Palette::kMonochrome) features.palette = PaletteOf(caps, replies, traits);
  features.mouseReports = mouse == MouseChoice::kTake && !caps.kmous.empty() &&
                          traits.sgrMouse.value_or(replies.sgrMouse.value_or(false));
  return features;
}

}  // namespace kesp
