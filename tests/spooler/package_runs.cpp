/*
 * Builds the shell command for a run in a folder, and cuts the file printer's output first into
 * jobs, then each job into lines that can be compared with a page.
 */
#include "tests/spooler/package_runs.h"

#include "tests/support/tmux.h"

namespace kesp::test {

std::string RunInFolder(const std::filesystem::path& folder, const std::string& program,
                        const std::string& arguments, const std::string& errors) {
  // The redirection is opened after the cd, so a bare name in `errors` lands in the folder.
  return "cd '" + folder.string() + "' && exec '" + BuildExecutable(program) + "' " + arguments + " 2>" + errors;
}

std::vector<std::string> Jobs(const std::string& printed) {
  const std::string formFeed = "\f\r\n";
  std::vector<std::string> jobs;
  for (std::size_t start = 0; start < printed.size();) {
    const std::size_t end = printed.find(formFeed, start);
    // Text after the last form feed still makes a job: "a\f\r\nb" gives "a\f\r\n" and "b".
    const std::size_t next = end == std::string::npos ? printed.size() : end + formFeed.size();
    jobs.push_back(printed.substr(start, next - start));
    start = next;
  }
  return jobs;
}

std::vector<std::string> PageLines(const std::string& job) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < job.size();) {
    const std::size_t end = job.find("\r\n", start);
    std::string line = job.substr(start, end - start);
    // On a line of blanks the search gives npos, and npos + 1 wraps to 0, so the whole line goes.
    if (line != "\f") lines.push_back(line.erase(line.find_last_not_of(' ') + 1));
    start = end == std::string::npos ? job.size() : end + 2;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

}  // namespace kesp::test
