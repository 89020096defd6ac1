#pragma once
// The files of the current directory as POSIX keeps them.
#include "base/local_file.h"

namespace kesp {

class PosixFiles final : public LocalFiles {
 public:
  std::unique_ptr<LocalFile> Open(std::string_view name, FileAccess access) override;
};

}  // namespace kesp
