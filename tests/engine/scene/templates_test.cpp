/*
 * Checks how JSON templates become objects: how references inside a copy are resolved, how a
 * variant overlays its base, which templates a set of components can reach through its fields, and
 * how faults are reported. Tests mount JSON under a template name and then load, spawn or search
 * it. Templates may refer to one another, in loops too, so several tests depend on what was loaded
 * or searched before.
 */
#include "engine/core/text.h"
#include "engine/scene/probe.h"
#include "engine/scene/template_reach.h"

namespace engine::probes {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Knot;

/// A record that holds itself through another, so that only a way round the loop leads to its handle.
struct Rope {
  static void Describe(Type<Rope>& type) { type.Fields<&Rope::knots, &Rope::end>(); }

  // A vector may be declared while Knot is still incomplete, which is what lets the two records
  // hold each other.
  std::vector<Knot> knots;
  Ref<SceneObject> end;
};

struct Knot {
  static void Describe(Type<Knot>& type) { type.Fields<&Knot::rope>(); }

  std::optional<Rope> rope;
};

class Winch : public Component {
 public:
  static void Describe(Type<Winch>& type) { type.Fields<&Winch::rope>(); }

  Rope rope;
};
// Makes the class known by name, so that JSON can ask for a "Winch".
REGISTER_TYPE(Winch, Component);

class TemplatesTest : public EngineTest {
 protected:
  static void Write(const std::string& name, std::string json) {
    Content::Mount("templates/" + name + ".json", std::move(json));
  }
};

TEST_F(TemplatesTest, ACopyPointsAtItselfAndSharesOtherTemplates) {
  Write("Spark", "{}");
  // Mixes four kinds of reference: another template, a descendant found by name, a second
  // component on the same object, and the root.
  Write("Gun", R"({"Probe": {"object": "@Spark", "first": {"target": "#Tip"},
                             "steps": [{"next": {"target": ":Probe#spare"}}]},
                   "Probe#spare": {"count": 7},
                   "/Barrel": {"/Tip": {"Probe": {"other": "/"}}}})");
  const Ref<Probe> original = Templates::Load<Probe>("Gun");
  // Loading builds the original without waking it, so nothing has been noted.
  EXPECT_EQ(Journal::Take(), "");
  const Ref<Probe> copy = Instantiate(original, {1, 2, 3}, kNoRotation);
  const Ref<Probe> tip = copy->Self().Find("Barrel/Tip")->GetComponent<Probe>();

  EXPECT_EQ(copy->Self().Name(), "Gun");
  // Tip and Barrel have no offset of their own, so Tip lies where the root was placed.
  EXPECT_EQ(tip->Self().Position(), Vec3(1, 2, 3));
  // A reference to another template is left alone: the copy names the very Spark that the loader
  // returns, not a new object.
  EXPECT_EQ(copy->object, Templates::Load("Spark"));
  EXPECT_EQ(copy->first.target, tip);
  EXPECT_EQ(tip->other, copy);
  EXPECT_EQ(copy->steps.at(0).next->target, copy->GetComponents<Probe>().at(1));
  EXPECT_EQ(copy->steps.at(0).next->target->Poke(), 8);
  // Both pokes give 8, since each side counts its own spare probe up from 7. Had the copy still
  // pointed at the original's probe, this second poke would give 9.
  EXPECT_EQ(original->steps.at(0).next->target->Poke(), 8);
}

TEST_F(TemplatesTest, AVariantOverridesItsBaseAndEachPlacedTemplateKeepsItsOwnRoot) {
  Write("Slime", R"({"tag": "Enemy", "Probe": {"count": 1, "object": "@Small", "other": "/Eye",
                                               "first": {"delay": 2, "target": "Hat"}},
                     "/Eye": {"Probe": {}}, "/Hat": {"Probe": {}}})");
  // The two templates lead to each other: Small is built on Slime, while Slime's probe names
  // Small. Overrides merge field by field, so delay becomes 4 while count 1 and the Enemy tag come
  // through, and null removes the inherited Hat.
  Write("Small", R"({"base": "Slime", "scale": 0.5, "Probe": {"first": {"delay": 4}}, "/Hat": null,
                     "/Eye": {"Probe": {"count": 5}}})");
  Templates::Load("Slime");
  // The "#2" only tells two children named Foe apart and is not part of the name. The entry for
  // "/Foe#2/Eye" reaches into the placed template and changes one tag there.
  const auto room = Spawn(R"({"/Foe": {"base": "Slime"}, "/Foe#2": {"base": "Small"}, "/Foe#2/Eye": {"tag": "Weak"}})");
  const Ref<Probe> big = room->Child(0).GetComponent<Probe>();
  const Ref<Probe> small = room->Child(1).GetComponent<Probe>();

  EXPECT_EQ(std::tuple(big->other->count, big->first.delay, bool(big->first.target)), std::tuple(0, 2.f, true));
  // The inherited target "Hat" comes out empty, because the variant has removed that child.
  EXPECT_EQ(std::tuple(small->other->count, small->first.delay, bool(small->first.target)), std::tuple(5, 4.f, false));
  // The slash in "/Eye" stands for the root of the placed template, not for the room above it.
  EXPECT_EQ(small->other->Self().Parent(), &small->Self());
  EXPECT_EQ(small->other->Self().Tag(), "Weak");
  EXPECT_EQ(small->Self().Name(), "Foe");
  EXPECT_EQ(small->Self().Tag(), "Enemy");
  EXPECT_EQ(Templates::Load<Probe>("Small")->count, 1);
}

TEST_F(TemplatesTest, WhatObjectsCanMakeIsReachedThroughTheirFieldsEachTemplateOnceByItsRoot) {
  Write("Spark", "{}");
  Write("Blow", R"({"Probe": {"object": "@Spark"}})");
  Write("Shot", R"({"/Trail": {"Probe": {"object": "@Blow"}}})");
  Write("Ring", R"({"Probe": {}})");
  Write("Hook", R"({"Probe": {}})");
  Write("Unnamed", R"({"Probe": {}})");
  Templates::Load("Unnamed");
  // Leads into templates through a child (Shot), through components (Ring, Hook) and through
  // nested records. Blow is named twice, by the barrel and by Shot's trail, and leads on to Spark.
  const Ref<SceneObject> gun = Spawn(R"({"Probe": {"object": "@Shot@Trail", "first": {"target": "@Ring:Probe"},
                                                   "steps": [{}, {"next": {"target": "@Hook:Probe"}}]},
                                         "/Barrel": {"Probe": {"object": "@Blow", "other": "/"}}})");
  std::vector<std::string> names;
  for (const Ref<SceneObject>& made : TemplatesReached(gun->GetComponentsInChildren<Component>())) {
    names.push_back(made->Name());
  }
  // A reference to a child counts for its root, so Shot is listed and Trail is not. Unnamed is
  // loaded, but no field leads to it.
  EXPECT_THAT(names, testing::UnorderedElementsAre("Shot", "Ring", "Hook", "Blow", "Spark"));
}

// Whether a class can name anything is worked out once for good, and a loop of classes must not leave a class in it
// taken to name nothing while the answer through the loop was still open.
TEST_F(TemplatesTest, AHandleIsReachedThroughRecordsThatHoldEachOther) {
  Write("Spark", "{}");
  // The outer rope has no end set; the only handle sits in the rope of its knot, one turn further
  // round the loop.
  const Ref<SceneObject> winch = Spawn(R"({"Winch": {"rope": {"knots": [{"rope": {"end": "@Spark"}}]}}})");
  std::vector<std::string> names;
  for (const Ref<SceneObject>& made : TemplatesReached(winch->GetComponents<Component>())) {
    names.push_back(made->Name());
  }
  EXPECT_THAT(names, ElementsAre("Spark"));
}

// What a template names is worked out when a search first meets it and is remembered, so a later search must find just
// what a first one would, in the same order, also where the first one had met the names already; a new Engine builds
// its templates afresh, and is told nothing of the old ones.
TEST_F(TemplatesTest, ALaterSearchFindsWhatAFirstWouldAndANewEngineSearchesItsOwnTemplates) {
  const auto mount = [](std::string_view blow) {
    Write("Spark", "{}");
    Write("Smoke", "{}");
    Write("Blow", std::string(blow));
    Write("Shot", R"({"Probe": {"object": "@Spark"}, "/Trail": {"Probe": {"object": "@Blow"}}})");
  };
  // Keeps the names in the order in which the search returns them, since the checks below depend
  // on it.
  const auto reached = [this](std::string_view holder) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& made : TemplatesReached(Spawn(holder)->GetComponentsInChildren<Component>())) {
      names.push_back(made->Name());
    }
    return names;
  };
  mount(R"({"Probe": {"object": "@Spark"}})");
  // Shot comes first, then what it names: Spark from its root and Blow from its trail. Blow names
  // Spark as well, which is already listed and not repeated.
  EXPECT_THAT(reached(R"({"Probe": {"object": "@Shot"}})"), ElementsAre("Shot", "Spark", "Blow"));
  // Blow was first examined when Spark had already been found. If its remembered names had left
  // Spark out for that reason, this list would be Blow alone.
  EXPECT_THAT(reached(R"({"Probe": {"first": {"target": "@Blow:Probe"}}})"), ElementsAre("Blow", "Spark"));
  Restart();
  // Same names, new content: Blow now names Smoke, so anything remembered from the old engine
  // would leave Smoke out of the next list.
  mount(R"({"Probe": {"object": "@Smoke"}})");
  EXPECT_THAT(reached(R"({"Probe": {"object": "@Shot"}})"), ElementsAre("Shot", "Spark", "Blow", "Smoke"));
}

TEST_F(TemplatesTest, AFaultIsReportedWithItsFileAndField) {
  // Pairs a faulty template with the start of the message expected after the file name; an empty
  // start only asks that the file be named.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Probe": )", ""},
      {R"([1])", ""},
      {R"({"Prob": {}})", "Prob: unknown class"},
      {R"({"Tuning": {}})", "Tuning: this class"},
      {R"({"colour": 1})", "colour: "},
      {R"({"layer": "Nowhere"})", "layer: "},
      {R"({"/A": {"position": [1, 2]}})", "/A.position: expected 3 numbers"},
      {R"({"/A": 3})", "/A: "},
      {R"({"/A/B": {}})", "/A/B: there is no child"},
      {R"({"/A": {"/B": {"Probe": {"cont": 1}}}})", "/A/B.Probe.cont: "},
      {R"({"Probe": {"count": "many"}})", "Probe.count: "},
      {R"({"Probe": {"count": 1e12}})", "Probe.count: "},
      {R"({"Probe": {"steps": [{}, {"target": "Gone"}]}})", "Probe.steps[1].target: "},
      {R"({"Probe": {"other": "A"}, "/A": {}})", "Probe.other: \"A\" leads to no Probe"},
      {R"({"Probe": {"object": "../.."}})", "Probe.object: "},
      {R"({"Probe": {"object": "@Gone"}})", "Probe.object: "},
      {R"({"Probe": {"tuning": "Gone"}})", "Probe.tuning: "},
      {R"({"base": "Gone"})", "base: "},
      {R"({"base": "SELF"})", "base: "},
      {R"({"/A": {"base": "SELF"}})", "/A.base: "},
  };
  int number = 0;
  for (const auto& [json, fault] : cases) {
    const std::string name = fmt::format("Bad{}", ++number);
    // SELF becomes the template's own name, such as Bad19, which gives a base that leads back to
    // itself. A new name for each case keeps the cases from sharing a template.
    Write(name, Text::Replace(json, "SELF", name));
    // Whatever still loads is copied too, and both steps together must log exactly one error.
    if (const auto root = Templates::Load(name)) Instantiate(root);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith(fmt::format("templates/{}.json: {}", name, fault)))) << json;
  }
}

}  // namespace
}  // namespace engine::probes
