#pragma once
// The package's data files in the source (data/), where the tests find
// them: in the folder KESP_DATA names, else in data/ of the current folder.
#include <filesystem>
#include <string_view>

namespace kesp::test {

std::filesystem::path SourceDataFile(std::string_view name);

}  // namespace kesp::test
