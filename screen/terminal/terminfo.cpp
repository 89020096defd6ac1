/*
 * Loads one terminfo entry into a TerminalCapabilities value and fills in parametrised strings.
 * ReadTerminfo makes the entry current with setupterm, and String and Flag then look names up in
 * it, so they work only until del_curterm. The strings are copied out, so the result outlives the
 * entry and can be given to Expand later.
 */
#include "screen/terminal/terminfo.h"

// term.h defines the long capability names as macros: it stays in this file.
#include <term.h>

namespace kesp {
namespace {

// The terminfo key strings added to the decoder's own forms.
struct TerminfoKey {
  const char* capability;
  Key key;
};
constexpr TerminfoKey kTerminfoKeys[] = {
    {"kcuu1", keys::Up},    {"kcud1", keys::Down},  {"kcub1", keys::Left},
    {"kcuf1", keys::Right}, {"khome", keys::Home},  {"kend", keys::End},
    {"kpp", Key::Extended(keys::kPgUp)}, {"knp", Key::Extended(keys::kPgDn)},
    {"kich1", Key::Extended(keys::kIns)}, {"kdch1", Key::Extended(keys::kDel)},
    {"kf1", keys::F(1)},    {"kf2", keys::F(2)},    {"kf3", keys::F(3)},
    {"kf4", keys::F(4)},    {"kf5", keys::F(5)},    {"kf6", keys::F(6)},
    {"kf7", keys::F(7)},    {"kf8", keys::F(8)},    {"kf9", keys::F(9)},
    {"kf10", keys::F(10)},  {"kf11", keys::F(11)},  {"kf12", keys::F(12)},
    {"kcbt", keys::ShiftTab}, {"kent", keys::Enter},
};

// The string without its padding ("$<5>"): the output goes at the
// terminal's own pace.
std::string WithoutPadding(const char* value) {
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    // Only a closed mark is dropped: "ab$<5>c" gives "abc", while an unclosed "$<5" is kept
    // character by character.
    if (p[0] == '$' && p[1] == '<') {
      const char* end = p + 2;
      while (*end != '\0' && *end != '>') ++end;
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

std::string String(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr returns null for an absent capability and -1 for a name that is no string capability;
  // both become the empty string.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(value);
}

// A name that is no boolean capability gives -1, so a plain test for non-zero would take it as
// set.
bool Flag(const char* name) { return tigetflag(name) > 0; }

}  // namespace

std::optional<TerminalCapabilities> ReadTerminfo(const char* name) {
  int status = 0;
  // With a status pointer given, setupterm returns its error; with a null one it would print a
  // message and end the process.
  if (setupterm(name, -1, &status) != 0) return std::nullopt;  // 0 is OK
  TerminalCapabilities caps;
  struct {
    std::string* field;
    const char* name;
  } const strings[] = {
      {&caps.cup, "cup"},     {&caps.home, "home"},   {&caps.cr, "cr"},       {&caps.clear, "clear"},
      {&caps.cuf, "cuf"},     {&caps.cuf1, "cuf1"},   {&caps.cub, "cub"},     {&caps.cub1, "cub1"},
      {&caps.cud, "cud"},     {&caps.cud1, "cud1"},   {&caps.cuu, "cuu"},     {&caps.cuu1, "cuu1"},
      {&caps.hpa, "hpa"},     {&caps.vpa, "vpa"},     {&caps.ech, "ech"},     {&caps.rep, "rep"},     {&caps.civis, "civis"},
      {&caps.cnorm, "cnorm"}, {&caps.smcup, "smcup"}, {&caps.rmcup, "rmcup"}, {&caps.enacs, "enacs"},
      {&caps.smacs, "smacs"}, {&caps.rmacs, "rmacs"}, {&caps.rmam, "rmam"},   {&caps.smam, "smam"},
      {&caps.sgr0, "sgr0"},   {&caps.bold, "bold"},   {&caps.blink, "blink"}, {&caps.rev, "rev"},
      {&caps.smul, "smul"},   {&caps.rmul, "rmul"},   {&caps.setaf, "setaf"}, {&caps.setab, "setab"},
      {&caps.op, "op"},       {&caps.bel, "bel"},     {&caps.initc, "initc"}, {&caps.kmous, "kmous"},
  };
  for (const auto& entry : strings) *entry.field = String(entry.name);
  // Where the entry has no number this is negative, not 0.
  caps.colors = tigetnum("colors");
  caps.bce = Flag("bce");
  caps.am = Flag("am");
  caps.xenl = Flag("xenl");
  const std::string acsc = String("acsc");
  // The string is a list of pairs, letter then terminal character: "qDx3" sets acs['q'] to 'D' and
  // acs['x'] to '3'. An odd last character is skipped, and so is a letter of 128 or more, which
  // has no slot.
  for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
    const auto letter = static_cast<unsigned char>(acsc[i]);
    if (letter < caps.acs.size()) caps.acs[letter] = acsc[i + 1];
  }
  for (const TerminfoKey& entry : kTerminfoKeys) {
    std::string bytes = String(entry.capability);
    if (!bytes.empty()) caps.keys.push_back({std::move(bytes), entry.key});
  }
  // Frees the entry, so it has to follow the last lookup.
  del_curterm(cur_term);
  return caps;
}

std::string Expand(const std::string& capability, int first, int second) {
  if (capability.empty()) return {};
  const char* expanded = tiparm(capability.c_str(), first, second);
  // tiparm's result lies in storage the library reuses; the returned string is a copy taken at
  // once.
  return expanded != nullptr ? expanded : std::string();
}

}  // namespace kesp
