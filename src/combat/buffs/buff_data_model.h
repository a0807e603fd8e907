#pragma once

#include <memory>
#include <string>

#include "foundation/binding/model/bindable.h"

namespace combat {

class IBuff;

/// One icon in a character's row of buffs.
class BuffDataModel : public BindableObject {
 public:
  static void Describe(Type<BuffDataModel>& type);

  /// The icon's fill.
  float NormalizeTime() const { return normalizeTime; }
  void SetNormalizeTime(float value) { SetProperty(normalizeTime, value); }
  const std::string& IconName() const { return iconName; }
  void SetIconName(std::string value) { SetProperty(iconName, std::move(value)); }
  bool InfiniteTime() const { return infiniteTime; }
  void SetInfiniteTime(bool value) { SetProperty(infiniteTime, value); }

  Ref<IBuff> owner;
  /// How many buffs with this icon it stands for.
  int referenceCount = 0;

 private:
  float normalizeTime = 0;
  std::string iconName;
  bool infiniteTime = false;
};

/// A character's row of buff icons, on the same object as its BuffController.
class IBuffContext {
 public:
  virtual ~IBuffContext() = default;

  /// Gives a buff that has an icon its model, and adds that.
  virtual void AddBuff(IBuff& buff);
  virtual void RemoveBuff(IBuff& buff);
  virtual void AddBuffModel(const std::shared_ptr<BuffDataModel>& model) = 0;
  virtual void RemoveBuffModel(const std::shared_ptr<BuffDataModel>& model) = 0;
};

}  // namespace combat
