#include "support/engine_test.h"

namespace engine {
namespace {

using testing::IsEmpty;

constexpr std::pair<TriggerPhase, const char*> kCallbacks[] = {{TriggerPhase::Enter, "OnTriggerEnter"},
                                                               {TriggerPhase::Stay, "OnTriggerStay"},
                                                               {TriggerPhase::Exit, "OnTriggerExit"}};

class ComponentsTest : public EngineTest {};

// Physics calls a trigger callback only for a phase that its component takes, so a class that overrides one and
// leaves its phase out of TriggerPhasesTaken hears nothing. Every component of the game that content can name is
// made here, on an object that is switched off so that none wakes, and asked.
TEST_F(ComponentsTest, EachTakesThePhaseOfEveryTriggerCallbackThatItOverrides) {
  std::vector<std::string> unheard;
  int asked = 0;
  for (const TypeInfo* type : TypeInfo::Registered()) {
    if (type->TriggerCallbacks() == TriggerPhases()) continue;
    std::unique_ptr<Component> component = type->CreateComponent();
    if (!component) continue;
    ++asked;
    const Ref<SceneObject> object = Spawn(R"({"active": false})");
    object->AddComponent(std::move(component));
    for (const auto& [phase, callback] : kCallbacks) {
      if (type->TriggerCallbacks().Has(phase) && !object->TakesTrigger(phase)) {
        unheard.push_back(type->FullName() + "::" + callback);
      }
    }
    Destroy(object);
  }
  Step();
  TakeErrors();  // A debug build has told of each already, as it was attached.
  EXPECT_THAT(unheard, IsEmpty());
  EXPECT_GT(asked, 40);
}

}  // namespace
}  // namespace engine
