#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace combat {

class BuffController;
class BuffDataModel;

/// Something that a character is under for a while.
class IBuff {
 public:
  virtual ~IBuff() = default;

  /// Empty for no icon.
  virtual const std::string& BuffIconName() const = 0;
  /// Whether invincibility cures it.
  virtual bool IsDebuff() const = 0;
  /// A character has one buff for each tag that is not empty.
  virtual const std::string& BuffTag() const = 0;
  virtual std::string BuffName() const = 0;
  /// Whether a second buff of its name is merged into it.
  virtual bool SurpportCombine() const = 0;
  virtual float Duration() const = 0;
  virtual void SetDuration(float value) = 0;
  virtual const Ref<BuffController>& Owner() const = 0;
  virtual void SetOwner(const Ref<BuffController>& value) = 0;
  virtual const std::shared_ptr<BuffDataModel>& Model() const = 0;
  virtual void SetModel(std::shared_ptr<BuffDataModel> value) = 0;

  virtual void OnAddBuff() = 0;
  virtual void OnRemoveBuff() = 0;
  /// `other` is the newcomer's template.
  virtual void CombineBuff(const IBuff& other) = 0;
  /// A step that the character's own state drives.
  virtual void UpdateAction() = 0;
};

/// A buff on an object of its own below the character, which removes itself when its time is up.
class BaseBuff : public Component, public IBuff {
 public:
  static void Describe(Type<BaseBuff>& type);

  const std::string& BuffIconName() const override { return buffIconName; }
  bool IsDebuff() const override { return false; }
  const std::string& BuffTag() const override { return buffTag; }
  std::string BuffName() const override { return {}; }
  bool SurpportCombine() const override { return true; }
  float Duration() const override { return duration; }
  void SetDuration(float value) override { duration = value; }
  const Ref<BuffController>& Owner() const override { return owner; }
  void SetOwner(const Ref<BuffController>& value) override { owner = value; }
  const std::shared_ptr<BuffDataModel>& Model() const override { return model; }
  void SetModel(std::shared_ptr<BuffDataModel> value) override { model = std::move(value); }

  void OnAddBuff() override {}
  void OnRemoveBuff() override { Destroy(Self()); }
  void CombineBuff(const IBuff&) override {}
  void UpdateAction() override {}

 protected:
  virtual void OnUpdate() {}
  /// Starts over, with the other's duration.
  void Refresh(const IBuff& other);

 private:
  void OnFrame() override;

  float duration = 0;
  std::string buffIconName;
  std::string buffTag;
  float timer = 0;
  Ref<BuffController> owner;
  std::shared_ptr<BuffDataModel> model;
};

}  // namespace combat
