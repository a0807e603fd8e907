#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace combat {

struct DamageArgs;

/// What the rune container holds for a kind of rune: its strength, and whatever it does with it.
class IRuneEffect {
 public:
  virtual ~IRuneEffect() = default;

  virtual const std::string& RuneName() const = 0;
  virtual void SetRuneName(std::string value) = 0;
  virtual float Value() const = 0;
  virtual void Apply(float value) = 0;
  virtual void Release() = 0;
};

/// The base of the rune effects that are assets, "Rune/<kind>". One object serves the whole run, and releasing it
/// unloads it, so that the next run finds it as authored.
class BaseRuneEffect : public Asset, public IRuneEffect {
 public:
  static void Describe(Type<BaseRuneEffect>& type);

  const std::string& RuneName() const override { return runeName; }
  void SetRuneName(std::string value) override { runeName = std::move(value); }
  float Value() const override { return currentValue; }
  void Apply(float value) override { currentValue = value; }
  /// `owner` is what the moment concerns: the skill controller, or the player's object.
  virtual void TakeRuneEffect(Object& /*owner*/) {}
  /// A hit that the player has landed.
  virtual void TakeRuneEffect(const DamageArgs& /*hit*/) {}
  void Release() override;

 protected:
  float currentValue = 0;

 private:
  std::string runeName;
};

/// Holds the strength of a kind that has no asset, for the code that reads it.
class DummyRuneEffect : public Object, public IRuneEffect {
 public:
  const std::string& RuneName() const override { return runeName; }
  void SetRuneName(std::string value) override { runeName = std::move(value); }
  float Value() const override { return currentValue; }
  void Apply(float value) override { currentValue = value; }
  void Release() override {}

 private:
  float currentValue = 0;
  std::string runeName;
};

}  // namespace combat
