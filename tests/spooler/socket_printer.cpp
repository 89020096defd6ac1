/*
 * Plays a network printer with one background thread that accepts connections and reads each to
 * its end as a job. Finished jobs go into a list shared with the test's thread under a mutex, and
 * a condition variable wakes whoever waits for them. A pipe, polled beside the sockets, lets the
 * destructor end the thread even while it waits for a sender.
 */
#include "tests/spooler/socket_printer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace kesp::test {

SocketPrinter::SocketPrinter() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port in the address is 0, so bind picks a free one and getsockname reads back which.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 8) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
      ::pipe2(stopPipe_, O_CLOEXEC) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  port_ = ntohs(address.sin_port);
  // The thread starts last, because it uses the listener and the pipe at once.
  server_ = std::thread([this] { Serve(); });
}

SocketPrinter::~SocketPrinter() {
  ::close(stopPipe_[1]);
  // Closing the pipe's write end has made its read end report a hang-up, which ends either poll.
  // The descriptors still polled may be closed only after the join.
  server_.join();
  ::close(stopPipe_[0]);
  ::close(listener_);
}

std::string SocketPrinter::Uri() const { return "socket://127.0.0.1:" + std::to_string(port_); }

void SocketPrinter::Serve() {
  pollfd fds[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) return;
    if (fds[1].revents != 0) return;
    if (fds[0].revents == 0) continue;
    // Connections are served one after another; further senders wait in the listen queue.
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) Receive(connection);
  }
}

// One job: everything until the sender shuts its side down; closing ours
// then tells it the printer has taken it all. A job cut short by the end of
// the test is no job.
void SocketPrinter::Receive(int connection) {
  std::string job;
  char buffer[65536];
  pollfd fds[2] = {{connection, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0 && errno != EINTR) break;
    if (fds[1].revents != 0) {
      ::close(connection);
      return;
    }
    const ssize_t got = ::read(connection, buffer, sizeof buffer);
    if (got > 0) job.append(buffer, static_cast<std::size_t>(got));
    else if (got == 0 || errno != EINTR) break;
  }
  ::close(connection);
  // The job is added whole under the lock, after the connection is closed. A sender may therefore
  // finish slightly before its job is listed, so a test should wait with WaitForJobs.
  const std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  arrived_.notify_all();
}

std::vector<std::string> SocketPrinter::WaitForJobs(std::size_t count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // Jobs that came before the call count too, so the wait may end at once.
  arrived_.wait_for(lock, limit, [&] { return jobs_.size() >= count; });
  return jobs_;
}

std::vector<std::string> SocketPrinter::Jobs() {
  const std::lock_guard lock(mutex_);
  return jobs_;
}

}  // namespace kesp::test
