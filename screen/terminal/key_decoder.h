#pragma once
// Turns the bytes a terminal sends into PC key values. It is a pure function
// of the bytes and of whether the short wait after an Esc has passed, so that
// split sequences and Esc against Alt+letter are decided the same way in a
// test as at a keyboard.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "screen/key.h"

namespace kesp {

// A key string of the terminal in use (from its terminfo entry) and its key.
struct KeyString {
  std::string bytes;
  Key key;
};
using KeyTable = std::vector<KeyString>;

struct DecodedKeys {
  std::vector<Key> keys;
  std::size_t consumed = 0;  // the bytes used up; the rest begins an unfinished key
};

// Decodes the keys in `pending`. An unfinished escape sequence, a lone Esc or
// part of a UTF-8 character at the end is left unconsumed until `escWaitOver`;
// then everything is consumed: a lone Esc is the Esc key and an unfinished
// sequence is dropped. Entries of `extra` that begin with Esc are tried before
// the built-in forms. Modified cursor and function keys give the PC's extended
// codes for them. The progressive keyboard protocol's forms (Esc [ number ;
// modifiers u, a lone Esc among them as Esc [ 2 7 u) give the same keys as
// the other terminals' forms, complete as they arrive. Unknown sequences, the
// terminal's reports (Esc [ ? ...) and characters without a code page 437
// glyph are consumed and dropped.
DecodedKeys DecodeKeys(std::string_view pending, bool escWaitOver, const KeyTable& extra = {});

}  // namespace kesp
