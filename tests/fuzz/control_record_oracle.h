#pragma once
// What a control record's fields must read as, worked out independently of
// the reader: each field is the number its leading characters spell (blanks,
// an optional sign, digits, an optional point and digits), 0 when they spell
// none; the colours and the six scheme values are those numbers rounded.
#include <string_view>

#include "base/control_file.h"

namespace kesp::fuzz {

// Checks the nine fields of `fields` against the 37 bytes of `record`.
void CheckControlFields(std::string_view record, const ControlFields& fields);

}  // namespace kesp::fuzz
