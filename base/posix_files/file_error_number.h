#pragma once
// The run-time error number for a failed file operation's errno.
namespace kesp {

int FileErrorNumber(int errnoValue);

}  // namespace kesp
