#pragma once
// Opening a file of the current directory that the user did not name as a
// path: only a regular file of that name will do, so that nothing is ever
// written through a link or into a device, and no FIFO is waited on.
#include <string>

namespace kesp {

struct RegularFile {
  int fd = -1;    // -1 when it was not opened
  int error = 0;  // the errno of a failed open; 0 with fd -1: the name is no regular file
};

// Opens `name` with `flags` (O_CREAT makes a missing file) for non-blocking
// use, closed on exec. A name that is a link is not opened; a directory,
// FIFO, device or socket is closed again at once and refused. Safe in a
// signal handler.
RegularFile OpenRegularFile(const char* name, int flags);

// Why the open failed, for a message.
std::string FailureText(const RegularFile& file);

}  // namespace kesp
