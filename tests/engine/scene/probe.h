/*
 * Supplies test components that write their lifecycle callbacks into one shared text journal, so a
 * test can compare a whole order of events as a single string. Each callback goes through Note,
 * which first records the object's name and the event and then runs the function a test has stored
 * under that event, if there is one.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "support/engine_test.h"

namespace engine::probes {

class IPoked {
 public:
  virtual ~IPoked() = default;
  virtual int Poke() = 0;
};

/// What the probes have been through, in order.
struct Journal : Service<Journal> {
  // Leaves an empty string behind, so each check sees only what was noted since the last one.
  static std::string Take() { return std::exchange(Instance().text, {}); }

  std::string text;
};

struct Tuning : Asset {
  static void Describe(Type<Tuning>& type) { type.Fields<&Tuning::speed, &Tuning::weight>(); }

  float speed = 1;
  float weight = 1;
};

/// Notes its callbacks in the journal, and runs a test's own code in them.
class Probe : public Component, public IPoked {
 public:
  struct Step {
    static void Describe(Type<Step>& type) { type.Fields<&Step::target, &Step::delay, &Step::next>(); }

    Ref<IPoked> target;
    float delay = 0;
    // A pointer, because a Step cannot hold another Step by value.
    std::shared_ptr<Step> next;
  };

  static void Describe(Type<Probe>& type) {
    type.Fields<&Probe::count, &Probe::other, &Probe::object, &Probe::first, &Probe::steps, &Probe::tuning>();
  }

  int Poke() override { return ++count; }

  int count = 0;
  Ref<Probe> other;
  Ref<SceneObject> object;
  Step first;
  std::vector<Step> steps;
  std::shared_ptr<Tuning> tuning;
  OrderedMap<std::string, std::function<void()>> on;

 protected:
  void Note(const std::string& what) {
    // Written before the action runs, so whatever the action causes is noted after it. A probe on
    // A that wakes adds "A.wake ", with the space.
    Journal::Instance().text += fmt::format("{}.{} ", Self().Name(), what);
    if (const auto action = on.GetOr(what)) action();
  }

 private:
  void OnWake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationQuit() override { Note("quit"); }
};

/// Notes the engine's own hooks too.
class HookedProbe : public Probe {
 private:
  void AfterEnable() override { Note("on"); }
  void AfterDisable() override { Note("off"); }
};

/// Can leave its frames for a while.
class PausingProbe : public Probe {
 public:
  using Component::PauseFrames;
  using Component::ResumeFrames;
};

class EarlyProbe : public Probe {
 public:
  static void Describe(Type<EarlyProbe>& type) { type.Order(-1); }
};

}  // namespace engine::probes
