/*
 * Gives the test servers a temporary folder, a port number to listen on and a way to see whether
 * they are up yet. FreeLoopbackPort() lets the kernel choose the port and releases it before
 * returning, so that a server can bind it; Answers() can then be polled until that server accepts.
 */
#include "tests/spooler/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace kesp::test {
namespace {

sockaddr_in Loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

OpenFolder::OpenFolder() {
  // mkdtemp overwrites the X's in place, so `pattern` holds the real name afterwards. It creates
  // the folder as 0700, hence the permissions set below.
  std::string pattern = "/tmp/kesp-spooler-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a folder in /tmp");
  path_ = pattern;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                          std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                          std::filesystem::perms::others_exec);
}

OpenFolder::~OpenFolder() {
  // With an error_code remove_all reports failure there instead of throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

int FreeLoopbackPort() {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Port 0 asks bind for any free port; getsockname then writes the chosen one into `address`.
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listener);
    throw std::runtime_error("no free port on 127.0.0.1");
  }
  ::close(listener);
  return ntohs(address.sin_port);
}

bool Answers(int port) {
  const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = Loopback(port);
  // The server sees a client that connects and leaves without sending a byte.
  const bool answered = ::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(connection);
  return answered;
}

}  // namespace kesp::test
