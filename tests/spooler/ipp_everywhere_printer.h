#pragma once
// A network printer of the test's own that speaks IPP Everywhere and takes
// PDF: CUPS's ippeveprinter on a free port of localhost, keeping each
// document it receives in a folder. It will not start without a D-Bus
// system bus to reach (for its DNS-SD client, though it advertises nothing),
// so it gets a message bus of its own too.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/spooler/background_process.h"
#include "tests/spooler/loopback.h"

namespace kesp::test {

class IppEverywherePrinter {
 public:
  // Starts both and waits until the printer's port answers; throws, with
  // their logs, when either ends first.
  IppEverywherePrinter();
  ~IppEverywherePrinter();

  // The device URI of a queue that prints here.
  std::string Uri() const;
  // The documents received so far, in the order they came.
  std::vector<std::filesystem::path> Documents() const;
  std::string Log() const;

 private:
  OpenFolder folder_;
  int port_;
  std::unique_ptr<BackgroundProcess> bus_;
  std::unique_ptr<BackgroundProcess> printer_;
};

}  // namespace kesp::test
