/*
 * Keeps one thread asleep until DoWork or Stop sets a flag under the mutex; Proc runs the action
 * with the mutex free, so a request made during a run gives one more run.
 */
#include "server/saves/worker_thread.h"

#include "engine/core/log.h"
#include "foundation/logging/logger.h"

namespace server {
namespace {

const EngineLogger logger(typeid(WorkerThread));

}  // namespace

WorkerThread::WorkerThread(std::function<void()> action) : action(std::move(action)) {
  logger.Debug("Start BackgroundWorker");
  workThread = std::thread(&WorkerThread::Proc, this);
}

void WorkerThread::DoWork() {
  const std::lock_guard lock(mutex);
  workRequested = true;
  signal.notify_one();
}

void WorkerThread::Stop() {
  if (workThread.joinable()) logger.Debug("Stop BackgroundWorker");
  {
    const std::lock_guard lock(mutex);
    quitRequested = true;
    signal.notify_one();
  }
  if (workThread.joinable()) workThread.join();
}

void WorkerThread::Proc() {
  logger.Debug("Begin Proc");
  while (AwaitWork()) engine::Guarded(nullptr, action);
  logger.Debug("End Proc");
}

bool WorkerThread::AwaitWork() {
  std::unique_lock lock(mutex);
  signal.wait(lock, [this] { return workRequested || quitRequested; });
  // With both flags set this returns true once, so work already asked for still runs; the next
  // call finds only quitRequested and returns false.
  return std::exchange(workRequested, false);
}

}  // namespace server
