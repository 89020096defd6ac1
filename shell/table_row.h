#pragma once
// The shell's tables list their rows in the order of the names that pick them.
#include <cassert>
#include <cstddef>
#include <vector>

namespace kesp::shell {

template <class Row, class Name>
const Row& TableRow(const std::vector<Row>& table, Name name) {
  const Row& row = table[static_cast<std::size_t>(name)];
  assert(row.name == name);
  return row;
}

}  // namespace kesp::shell
