#include "tests/spooler/ipp_everywhere_printer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "tests/support/temp_dir.h"
#include "tests/support/wait_for.h"

namespace kesp::test {
namespace {

constexpr std::chrono::seconds kStartLimit{20};

// A bus that anyone here may use: its only clients are the test's printer.
std::string BusSettings(const std::filesystem::path& socket) {
  return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
         "<busconfig>\n  <listen>unix:path=" +
         socket.string() +
         "</listen>\n  <auth>EXTERNAL</auth>\n"
         "  <policy context=\"default\">\n    <allow send_destination=\"*\"/>\n    <allow receive_sender=\"*\"/>\n"
         "    <allow own=\"*\"/>\n"
         "  </policy>\n</busconfig>\n";
}

// The job number a document's name starts with ("12-report.pdf").
int JobNumber(const std::filesystem::path& document) { return std::stoi(document.filename().string()); }

}  // namespace

IppEverywherePrinter::IppEverywherePrinter() : port_(FreeLoopbackPort()) {
  const std::filesystem::path& d = folder_.path();
  std::filesystem::create_directory(d / "jobs");
  std::ofstream(d / "bus.conf") << BusSettings(d / "bus");
  bus_ = std::make_unique<BackgroundProcess>(
      std::vector<std::string>{"dbus-daemon", "--config-file=" + (d / "bus.conf").string(), "--nofork",
                               "--print-address"},
      d / "bus.log");
  // The bus prints its address once it listens.
  if (!WaitFor([&] { return ReadFile(d / "bus.log").find("unix:") != std::string::npos || !bus_->Running(); },
               kStartLimit) ||
      !bus_->Running())
    throw std::runtime_error("the message bus did not start:\n" + Log());
  // -c: each document is handed to a command that does nothing, so that the
  // job is done at once rather than after a simulated printing time; -k keeps
  // the documents.
  printer_ = std::make_unique<BackgroundProcess>(
      std::vector<std::string>{"ippeveprinter", "-p", std::to_string(port_), "-n", "localhost", "-r", "off", "-f",
                               "application/pdf", "-k", "-c", "/bin/true", "-d", (d / "jobs").string(),
                               "kesp test printer"},
      d / "printer.log", std::vector<std::string>{"DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + (d / "bus").string()});
  if (!WaitFor([this] { return Answers(port_) || !printer_->Running(); }, kStartLimit) || !printer_->Running())
    throw std::runtime_error("the IPP printer did not start:\n" + Log());
}

IppEverywherePrinter::~IppEverywherePrinter() {
  if (printer_) printer_->Stop();
  if (bus_) bus_->Stop();
}

std::string IppEverywherePrinter::Uri() const { return "ipp://localhost:" + std::to_string(port_) + "/ipp/print"; }

std::vector<std::filesystem::path> IppEverywherePrinter::Documents() const {
  std::vector<std::filesystem::path> documents;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path() / "jobs"))
    if (entry.path().extension() == ".pdf") documents.push_back(entry.path());
  std::ranges::sort(documents, {}, JobNumber);
  return documents;
}

std::string IppEverywherePrinter::Log() const {
  return ReadFile(folder_.path() / "bus.log") + ReadFile(folder_.path() / "printer.log");
}

}  // namespace kesp::test
