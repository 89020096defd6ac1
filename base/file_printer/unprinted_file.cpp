#include "base/file_printer/unprinted_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/posix_files/regular_file.h"
#include "base/run_time_error.h"

namespace kesp {
namespace {

// Appends `bytes` to UNPRINTED.TXT; returns why it could not, or nothing.
std::string Keep(const std::string& bytes) {
  const RegularFile file = OpenRegularFile(kUnprintedFileName, O_WRONLY | O_APPEND | O_CREAT);
  if (file.fd < 0) return FailureText(file);
  std::string why;
  for (std::size_t done = 0; done < bytes.size() && why.empty();) {
    const ssize_t written = ::write(file.fd, bytes.data() + done, bytes.size() - done);
    if (written >= 0) {
      done += static_cast<std::size_t>(written);
    } else if (errno != EINTR) {
      why = std::strerror(errno);
    }
  }
  ::close(file.fd);
  return why;
}

std::string Lines(const std::string& bytes) {
  const auto count = std::count(bytes.begin(), bytes.end(), '\n');
  return count == 1 ? "1 line" : std::to_string(count) + " lines";
}

}  // namespace

PrinterEndReport LastDelivery(const std::function<void()>& deliver, const std::string& held) {
  if (held.empty()) return {};
  try {
    deliver();
    return {};
  } catch (const RunTimeError& failure) {
    const std::string what = "the printer did not take the last " + Lines(held) + " (" + failure.what() + ")";
    const std::string why = Keep(held);
    if (why.empty()) return {{what + "; they are kept in " + kUnprintedFileName}, true};
    return {{what + "; they could not be kept in " + kUnprintedFileName + " either (" + why + ")"}, true};
  }
}

}  // namespace kesp
