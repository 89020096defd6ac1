#pragma once
// A failure of a platform operation (file, printer, hand-over), carrying the
// run-time error number that the error handler tells apart.
#include <stdexcept>
#include <string>

namespace kesp {

namespace error_number {
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kFileNotFound = 53;  // a hand-over to a program that is not there
inline constexpr int kDeviceIoError = 57;
inline constexpr int kDiskFull = 61;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kDiskMediaError = 72;
}  // namespace error_number

struct RunTimeError : std::runtime_error {
  explicit RunTimeError(int errorNumber, const std::string& what = "run-time error")
      : std::runtime_error(what + " (" + std::to_string(errorNumber) + ")"), number(errorNumber) {}
  int number;
};

}  // namespace kesp
