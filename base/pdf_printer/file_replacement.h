#pragma once
// A file rewritten whole, so that a reader never finds half of it.
#include <string>

namespace kesp::pdf {

// Writes `bytes` to a new file beside `path` and renames it over `path`.
// Where `path` is a symbolic link, the link is followed and its target is
// replaced; a new file gets the permissions the umask allows, a replaced one
// keeps its own. Any failure (a missing folder, a file or folder that cannot
// be written, a full disk, something other than a file in the way) is a
// DestinationFault with the device fault number, and `path` is left as it was.
void ReplaceFile(const std::string& path, const std::string& bytes);

}  // namespace kesp::pdf
