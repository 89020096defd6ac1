#pragma once
// Text from outside (a path the user named, what a command wrote) made safe
// to repeat on a terminal: every control character shows as an escape, so
// that nothing repeated can move the cursor, change a mode or end a line.
#include <string>
#include <string_view>

namespace kesp {

// `text` with each control character escaped: \t, \r, \n and \e by name, the
// rest of C0, DEL and the C1 controls (U+0080 to U+009F, as UTF-8) as \xHH
// for each byte. Everything else, UTF-8 included, stays as it is.
std::string WithControlsEscaped(std::string_view text);

}  // namespace kesp
