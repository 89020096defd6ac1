/*
 * Gives a printer's unfinished job one last try at the end of a run, then saves what remains to
 * disk or hands it back in the report. The retry and the fallback share one OwedReport, read
 * before the try and again after its failure. The file append stands apart, using only plain
 * descriptor calls and returning an errno, so it can also run without a report.
 */
#include "base/file_printer/unprinted_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "base/posix_files/regular_file.h"
#include "base/run_time_error.h"
#include "screen/escaped_text.h"

namespace kesp {
namespace {

std::string Lines(std::size_t count) { return count == 1 ? "1 line" : std::to_string(count) + " lines"; }

}  // namespace

int KeepUnprinted(std::string_view bytes) noexcept {
  const RegularFile file = OpenRegularFile(kUnprintedFileName, O_WRONLY | O_APPEND | O_CREAT);
  if (file.fd < 0) return file.error != 0 ? file.error : EEXIST;  // EEXIST: something else of that name
  int error = 0;
  // A short write resumes where it stopped: if 60 of 100 bytes are taken, the next call offers 40
  // from offset 60. EINTR changes neither variable, so the same bytes are offered again.
  for (std::size_t done = 0; done < bytes.size() && error == 0;) {
    const ssize_t written = ::write(file.fd, bytes.data() + done, bytes.size() - done);
    if (written >= 0) {
      done += static_cast<std::size_t>(written);
    } else if (errno != EINTR) {
      error = errno;
    }
  }
  ::close(file.fd);
  return error;
}

namespace {

// The owed job printed once more; what is owed then kept.
PrinterEndReport PrintOrKeepWhatIsOwed(Printer& printer, OwedReport& owed) {
  if (owed.Now().lines == 0) return {};
  std::string why;
  try {
    printer.Print(owed.Job(), owed.From());
    return {};
  } catch (const RunTimeError& failure) {
    why = Escaped(failure.what());  // one line, whatever path or command it repeats
  }
  // Read only now, because the failed try may have moved the position, even back to the job's
  // start when a reader left.
  const OwedReport::Snapshot left = owed.Now();
  const std::string what = "the printer did not take the last " + Lines(left.lines) + " (" + why + ")";
  PrinterEndReport report;
  report.failed = true;
  if (const int error = KeepUnprinted(left.bytes); error == 0) {
    report.notices.push_back(what + "; they are kept in " + kUnprintedFileName);
  } else {
    const std::string reason = error == EEXIST ? "not a regular file" : std::strerror(error);
    report.notices.push_back(what + "; they could not be kept in " + kUnprintedFileName + " (" + reason +
                             "), so here they are:");
    // Copied, since the snapshot only views a buffer that a later Owe can overwrite.
    report.unkeptLines = std::string(left.bytes);
  }
  owed.Forget();
  return report;
}

}  // namespace

PrinterEndReport LastDelivery(Printer& printer, OwedReport& owed) {
  PrinterEndReport report = PrintOrKeepWhatIsOwed(printer, owed);
  if (const PrinterNotices* notices = printer.Notices()) {
    const std::vector<std::string> said = notices->Lines();
    report.notices.insert(report.notices.begin(), said.begin(), said.end());
  }
  return report;
}

}  // namespace kesp
