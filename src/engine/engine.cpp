#include "engine/engine.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/reclaimer.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_world.h"
#include "engine/physics/trigger_tracker.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

Engine* current = nullptr;

std::vector<void (*)()>& Endings() {
  static std::vector<void (*)()> endings;
  return endings;
}

void EndServices() {
  while (!Endings().empty()) {
    const auto end = Endings().back();
    Endings().pop_back();
    end();
  }
}

}  // namespace

void AtEngineEnd(void (*action)()) { Endings().push_back(action); }

Engine::Engine(std::unique_ptr<Host> host) : host(std::move(host)) {
  if (current) throw std::logic_error("There is an engine already");
  EndServices();
  current = this;
  // Made first, so that they are the last to go.
  Reclaimer::Instance();
  Clock::Instance().launchedUtc = this->host->UtcNow();
  World::Instance();
  Random::Shared() = RandomStream(this->host->RandomSeed());
}

Engine::~Engine() {
  World::Instance().Shutdown();
  EndServices();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("There is no engine");
  return *current;
}

// What a stage has created starts before the next stage, so that nothing is ever drawn unstarted.
void Engine::RunFrame() {
  World& world = World::Instance();
  Clock::Instance().Advance(host->BeginFrame());
  Input::BeginFrame();
  StepPhysics();
  world.RunStarts();
  world.RunInputFrames();
  EventSystem::Instance().Step();
  world.RunStarts();
  world.RunFrames();
  world.RunRoutines(false);
  world.RunStarts();
  NavWorld::Instance().Step();
  world.RunLateFrames();
  world.RunRoutines(true);
  world.FinishFrame();
  world.RunStarts();
  Layout::Flush();
  host->EndFrame();
}

// Every running frame has at least one step, so a trigger that is on for a single frame is seen.
void Engine::StepPhysics() {
  constexpr float kLongestStep = 0.02f;
  Clock& clock = Clock::Instance();
  const float frameTime = clock.delta;
  const int steps = Ceil(frameTime / kLongestStep);
  for (int step = 0; step < steps; ++step) {
    clock.delta = frameTime / steps;
    World::Instance().RunPhysicsSteps();
    TriggerTracker::Instance().Step();
  }
  clock.delta = frameTime;
}

void Engine::SetPaused(bool value) {
  if (std::exchange(paused, value) != value) World::Instance().NotifyPause(value);
}

}  // namespace engine
