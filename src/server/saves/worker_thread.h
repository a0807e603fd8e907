#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace server {

/// Runs one action in the background whenever it is asked to. Requests that pile up give a single run.
class WorkerThread {
 public:
  /// What `action` throws is logged, and the thread goes on.
  explicit WorkerThread(std::function<void()> action);
  ~WorkerThread() { Stop(); }

  void DoWork();
  /// Returns when the work already asked for is done and the thread has ended.
  void Stop();

 private:
  void Proc();
  /// False when it is time to end.
  bool AwaitWork();

  std::function<void()> action;
  std::mutex mutex;
  std::condition_variable signal;
  bool workRequested = false;
  bool quitRequested = false;
  std::thread workThread;
};

}  // namespace server
