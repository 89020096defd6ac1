/*
 * Writes the configuration of a private CUPS scheduler into a temporary folder, runs cupsd on it
 * as a child process and sends client commands to it. The folder and the port are fixed at
 * construction, so stopping and starting again finds the same queues at the same address. Start
 * returns only once the port answers, so commands can follow it at once.
 */
#include "tests/spooler/print_spooler.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "tests/support/temp_dir.h"
#include "tests/support/wait_for.h"

namespace kesp::test {
namespace {

constexpr std::chrono::seconds kStartLimit{20};

// Only loopback clients, and none of them asked to authenticate: the
// scheduler is the test's own. No browsing, no web pages.
std::string SchedulerSettings(int port) {
  return "Listen 127.0.0.1:" + std::to_string(port) +
         "\n"
         "LogLevel info\n"
         "Browsing Off\n"
         "WebInterface No\n"
         "DefaultAuthType None\n"
         "<Location />\n  Order allow,deny\n  Allow localhost\n</Location>\n"
         "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n";
}

std::string FileSettings(const std::filesystem::path& folder) {
  const std::string d = folder.string();
  return "ServerRoot " + d + "/conf\nRequestRoot " + d + "/spool\nTempDir " + d + "/spool/tmp\nStateDir " + d +
         "/state\nCacheDir " + d + "/cache\nAccessLog " + d + "/log/access_log\nErrorLog " + d +
         "/log/error_log\nPageLog " + d + "/log/page_log\nPrintcap " + d + "/printcap\n";
}

}  // namespace

// The port is chosen once, before the settings that name it are written; Start reuses both.
PrintSpooler::PrintSpooler() : port_(FreeLoopbackPort()) {
  const std::filesystem::path& d = folder_.path();
  for (const char* sub : {"conf", "spool/tmp", "state", "cache", "log"}) std::filesystem::create_directories(d / sub);
  // Each temporary stream is closed at the end of its statement, so both files are complete before
  // cupsd reads them.
  std::ofstream(d / "conf/cupsd.conf") << SchedulerSettings(port_);
  std::ofstream(d / "conf/cups-files.conf") << FileSettings(d);
  Start();
}

PrintSpooler::~PrintSpooler() { Stop(); }

void PrintSpooler::Start() {
  const std::filesystem::path& d = folder_.path();
  // With -f cupsd stays in the foreground, so the child process is the scheduler itself and
  // Running() tells whether it still lives.
  cupsd_ = std::make_unique<BackgroundProcess>(
      std::vector<std::string>{"cupsd", "-f", "-c", (d / "conf/cupsd.conf").string(), "-s",
                               (d / "conf/cups-files.conf").string()},
      d / "log/cupsd.out");
  // The wait also ends when cupsd does, so a bad configuration fails at once instead of after the
  // whole limit. Running() is asked again because that early end makes WaitFor succeed too.
  if (!WaitFor([this] { return Answers(port_) || !cupsd_->Running(); }, kStartLimit) || !cupsd_->Running())
    throw std::runtime_error("the scheduler did not start:\n" + Log());
}

void PrintSpooler::Stop() {
  // Without a process this does nothing, so the destructor may follow a Stop that the test made
  // itself.
  if (cupsd_) cupsd_->Stop();
  cupsd_.reset();
}

std::string PrintSpooler::Server() const { return "127.0.0.1:" + std::to_string(port_); }

CommandResult PrintSpooler::Run(std::vector<std::string> command) const {
  command.insert(command.begin() + 1, {"-h", Server()});
  return RunCommand(command, {.environment = {PathWithSystemCommands()}});
}

std::size_t PrintSpooler::CompletedJobs(const std::string& queue) const {
  const CommandResult listed = Run({"lpstat", "-W", "completed", "-o", queue});
  // lpstat writes one line for each job, so the line ends give the count.
  return static_cast<std::size_t>(std::ranges::count(listed.out, '\n'));
}

std::string PrintSpooler::Log() const {
  return ReadFile(folder_.path() / "log/cupsd.out") + ReadFile(folder_.path() / "log/error_log");
}

testing::AssertionResult Succeeded(const CommandResult& result) {
  if (result.status == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "status " << result.status << ": " << result.err << result.out;
}

std::string WhyNoSpooler() {
  for (const char* program : {"cupsd", "lp", "lpadmin"})
    if (!OnPath(program)) return std::string(program) + " is not installed (Debian's cups, cups-daemon and cups-client)";
  return {};
}

}  // namespace kesp::test
