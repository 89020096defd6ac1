// Writes the package's manual page into the file named by its one argument
// (a step of the build).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "package/command_line/manual_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_manual_page FILE\n", stderr);
    return 2;
  }
  const std::string page = kesp::ManualPage();
  std::FILE* file = std::fopen(argv[1], "w");
  if (file == nullptr || std::fputs(page.c_str(), file) < 0 || std::fclose(file) != 0) {
    const std::string message = std::string("write_manual_page: ") + argv[1] + ": " + std::strerror(errno) + '\n';
    std::fputs(message.c_str(), stderr);
    return 1;
  }
  return 0;
}
