#pragma once
// A server the spooler tests start for themselves (the scheduler, a message
// bus, an IPP printer): in a process group of its own, its output in a log
// file, and ended with the test process even when the test dies first.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace kesp::test {

class BackgroundProcess {
 public:
  // Starts `arguments` (the program looked up on PATH) with the NAME=value
  // settings of `environment` added, its standard output and error in `log`.
  BackgroundProcess(const std::vector<std::string>& arguments, const std::filesystem::path& log,
                    const std::vector<std::string>& environment = {});
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  bool Running();
  // SIGTERM, then a wait for its end; SIGKILL to its group when it has not
  // ended within `limit`.
  void Stop(std::chrono::milliseconds limit = std::chrono::seconds(10));

 private:
  int pid_ = -1;
};

// PATH with the folders of the system's administration commands added
// (cupsd, lpadmin and cupsreject are in /usr/sbin), as "PATH=...".
std::string PathWithSystemCommands();

// Whether `name` is an executable file on PathWithSystemCommands().
bool OnPath(const std::string& name);

}  // namespace kesp::test
