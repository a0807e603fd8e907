#include "server/saves/worker_thread.h"

#include "engine/core/log.h"

namespace server {

WorkerThread::WorkerThread(std::function<void()> action)
    : action(std::move(action)), workThread(&WorkerThread::Proc, this) {}

void WorkerThread::DoWork() {
  const std::lock_guard lock(mutex);
  workRequested = true;
  signal.notify_one();
}

void WorkerThread::Stop() {
  {
    const std::lock_guard lock(mutex);
    quitRequested = true;
    signal.notify_one();
  }
  if (workThread.joinable()) workThread.join();
}

void WorkerThread::Proc() {
  while (AwaitWork()) engine::Guarded(nullptr, action);
}

bool WorkerThread::AwaitWork() {
  std::unique_lock lock(mutex);
  signal.wait(lock, [this] { return workRequested || quitRequested; });
  return std::exchange(workRequested, false);
}

}  // namespace server
