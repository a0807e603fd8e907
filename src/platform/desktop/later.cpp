/*
 * Holds actions in a queue and runs them in order in a later frame, which gives desktop answers
 * the delay of a real device. Answer uses the same queue to deliver messages to scene objects.
 */
#include "platform/desktop/later.h"

#include <deque>

#include "foundation/serialization/json_extension.h"
#include "foundation/singletons.h"
#include "platform/device/java_bridge.h"

namespace platform::desktop {
namespace {

/// Plays the part of a phone's UI thread.
class DesktopQueue : public Component, public PersistentSingleton<DesktopQueue> {
 public:
  void Add(std::function<void()> action) { entries.push_back({Time::Frame(), std::move(action)}); }

 private:
  struct Entry {
    int frame;
    std::function<void()> action;
  };

  void OnFrame() override {
    // Something added in frame 100 runs in 101. What it adds in turn is stamped 101 and waits for
    // 102, so the loop ends.
    while (!entries.empty() && entries.front().frame < Time::Frame()) {
      // The entry leaves the queue before it runs, since its action may add others.
      const Entry entry = std::move(entries.front());
      entries.pop_front();
      Guarded(this, entry.action);
    }
  }

  std::deque<Entry> entries;
};

}  // namespace

void Later(std::function<void()> action) { DesktopQueue::Instance()->Add(std::move(action)); }

void Answer(std::string objectName, std::string method, std::string args) {
  const Value json = JsonExtension::ToJson(JavaMessage{std::move(method), std::move(args)});
  Later([objectName = std::move(objectName), json] {
    // The receiver is looked up at delivery; if there is none by then, the message is dropped.
    if (const Ref<SceneObject> receiver = Scenes::FindObject(objectName))
      receiver->SendMessage("NotifyCallback", {&json, 1});
  });
}

}  // namespace platform::desktop
