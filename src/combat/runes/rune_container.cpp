/*
 * Holds the hero's runes and connects each one to the attributes and to an effect object. Adding a
 * model registers it as an attribute modifier and, unless its kind is Attribute, loads and applies
 * one effect per kind; removing it undoes both and sums the attributes again. Other code asks the
 * container for a rune's value or lets the effect act, and a rune that is not held answers with 0
 * or does nothing. The container is itself a modifier, through Modify.
 */
#include "combat/runes/rune_container.h"

#include "combat/buffs/buff_controller.h"
#include "combat/runes/rune_effects.h"
#include "data/models/items/rune_item_model.h"
#include "engine/reflect/enum.h"
#include "player/attributes/game_attribute_container.h"
#include "player/player_controller.h"

namespace combat {
namespace {

using data::RuneEffect;

// Null while there is no hero; callers check for that, so runes can be added and removed without
// one.
Ref<player::GameAttributeContainer> HeroAttributes() {
  const auto hero = player::PlayerController::Existing();
  return hero ? hero->attributeContainer : nullptr;
}

}  // namespace

REGISTER_TYPE(RuneContainer, Component);

void RuneContainer::Describe(Type<RuneContainer>&) {}

void RuneContainer::AddRuneEffect(const std::shared_ptr<data::RuneItemModel>& model) {
  if (!model) return;
  const data::RuneItemData& row = *model->NestData();
  const auto attributes = HeroAttributes();
  runes.push_back(model);
  if (attributes) {
    attributes->AddModifier(Ref<data::IAttributeModifier>(model));
    attributes->RefreshData();
  }
  // Attribute runes act through their modifier alone and get no entry in runeDictionary.
  if (row.RuneEffect != RuneEffect::Attribute) AddRuneEffect(row.RuneEffect, row.AttributeValue);
  // The container registers itself once, with the first rune added while a hero exists. Without
  // the flag, each further rune would register it again and count Modify's part repeatedly.
  if (!lazyAddModifier && attributes) {
    attributes->AddModifier(Ref<data::IAttributeModifier>(this));
    lazyAddModifier = true;
  }
  // The container's own part counts from now on.
  if (row.RuneEffect == RuneEffect::Interphone && attributes) attributes->RefreshData();
}

void RuneContainer::RemoveRuneEffect(const std::shared_ptr<data::RuneItemModel>& model) {
  if (!model) return;
  const RuneEffect kind = model->NestData()->RuneEffect;
  const auto attributes = HeroAttributes();
  if (const auto* held = runeDictionary.Find(kind); held && kind != RuneEffect::Attribute) {
    // The found pointer leads into the dictionary, so this copy keeps the effect alive after
    // Remove until Release has run.
    const std::shared_ptr<IRuneEffect> effect = *held;
    runeDictionary.Remove(kind);
    if (attributes) {
      if (auto* modifier = dynamic_cast<data::IAttributeModifier*>(effect.get())) {
        attributes->RemoveModifier(Ref<data::IAttributeModifier>(modifier));
      }
    }
    effect->Release();
  }
  if (attributes) attributes->RemoveModifier(Ref<data::IAttributeModifier>(model));
  std::erase(runes, model);
  // The sum comes last, when the model, the effect and the dictionary entry are gone, so nothing
  // of the removed rune is counted.
  if (attributes) attributes->RefreshData();
}

std::shared_ptr<IRuneEffect> RuneContainer::AddRuneEffect(RuneEffect runeName, float value) {
  // A second rune of a kind already held changes nothing here: the first effect and its value
  // stay.
  if (ContainsRune(runeName)) return nullptr;
  const std::string name = EnumName(runeName);
  // The enumerator's name is part of the asset path, so renaming one means renaming its asset. If
  // none loads, a dummy takes its place and the kind still counts as held.
  std::shared_ptr<IRuneEffect> effect = Assets::Load<BaseRuneEffect>(TemplatePath + name);
  if (!effect) effect = std::make_shared<DummyRuneEffect>();
  effect->SetRuneName(name);
  // Before the effect is applied, since applying may sum the attributes, which asks the container.
  runeDictionary.Add(runeName, effect);
  effect->Apply(value);
  return effect;
}

float RuneContainer::GetRuneEffectValue(RuneEffect runeName) const {
  const auto* held = runeDictionary.Find(runeName);
  return held ? (*held)->Value() : 0;
}

int RuneContainer::GetRuneEffectIntValue(RuneEffect runeName) const { return Round(GetRuneEffectValue(runeName)); }

// Null both when the rune is not held and when its effect is not a BaseRuneEffect, so one check
// covers both cases for the callers.
BaseRuneEffect* RuneContainer::EffectAsset(RuneEffect runeName) const {
  const auto* held = runeDictionary.Find(runeName);
  return held ? dynamic_cast<BaseRuneEffect*>(held->get()) : nullptr;
}

void RuneContainer::TakeRuneEffect(RuneEffect runeName, Object& owner) const {
  if (BaseRuneEffect* effect = EffectAsset(runeName)) effect->TakeRuneEffect(owner);
}

void RuneContainer::TakeRuneEffect(RuneEffect runeName, const DamageArgs& hit) const {
  if (BaseRuneEffect* effect = EffectAsset(runeName)) effect->TakeRuneEffect(hit);
}

bool RuneContainer::TestMinimapVisible() const {
  // The rune's value is used as a chance, drawn anew on every call: at 0.3, a draw of 0.2 shows
  // the minimap and 0.5 does not.
  return ContainsRune(RuneEffect::Magnifier) && Random::Value() < GetRuneEffectValue(RuneEffect::Magnifier);
}

void RuneContainer::AddDebuff(BuffController& controller) const {
  auto* curse = dynamic_cast<CthlhuCurseRune*>(EffectAsset(RuneEffect::CthlhuCurse));
  if (!curse) return;
  if (const Ref<SceneObject> debuff = curse->PickDebuffTemplate()) controller.AddBuff(debuff);
}

void RuneContainer::ClearHourglassData() const {
  if (auto* hourglass = dynamic_cast<HourglassRune*>(EffectAsset(RuneEffect::Hourglass))) hourglass->ClearData();
}

void RuneContainer::Modify(data::IModifierController& attributes) {
  // The container stays registered after this rune is removed, so its part has to depend on the
  // rune being held at the time of the sum.
  if (!ContainsRune(RuneEffect::Interphone)) return;
  attributes.AddAttributeValue("PenetrationRate", 1);
  attributes.AddAttributeValue("BulletCountScale", GetRuneEffectValue(RuneEffect::Interphone));
}

void RuneContainer::OnDestroy() {
  for (auto& [kind, effect] : runeDictionary) {
    // Release has to come before Clear, which drops the container's references to the effects.
    if (dynamic_cast<BaseRuneEffect*>(effect.get())) effect->Release();
  }
  runeDictionary.Clear();
}

}  // namespace combat
