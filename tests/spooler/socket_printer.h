#pragma once
// A network printer of the test's own that speaks AppSocket (the raw port
// 9100 protocol): a listener on a free port of 127.0.0.1 that keeps the bytes
// of each connection as one job, whole once the sender has closed its side.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kesp::test {

class SocketPrinter {
 public:
  SocketPrinter();
  ~SocketPrinter();
  SocketPrinter(const SocketPrinter&) = delete;
  SocketPrinter& operator=(const SocketPrinter&) = delete;

  // The device URI of a queue that prints here: "socket://127.0.0.1:PORT".
  std::string Uri() const;
  // The jobs received whole so far, once there are at least `count` of them
  // (or what there is when `limit` runs out first).
  std::vector<std::string> WaitForJobs(std::size_t count,
                                       std::chrono::milliseconds limit = std::chrono::seconds(30));
  std::vector<std::string> Jobs();

 private:
  void Serve();
  void Receive(int connection);

  int listener_ = -1;
  int stopPipe_[2] = {-1, -1};
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::string> jobs_;
  std::thread server_;
};

}  // namespace kesp::test
