// The control record's parser on arbitrary bytes: the input's first 37 bytes
// are the record, NUL beyond its end as the reader reads past a file's end.
// The record sits in a heap block of exactly its length, so that the address
// sanitizer catches a read outside it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "tests/fuzz/control_record_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto record = std::make_unique<char[]>(kesp::kRecordLength);  // zeroed
  std::memcpy(record.get(), data, std::min<std::size_t>(size, kesp::kRecordLength));
  const std::string_view bytes(record.get(), kesp::kRecordLength);
  kesp::fuzz::CheckControlFields(bytes, kesp::ParseControlRecord(bytes));
  return 0;
}
