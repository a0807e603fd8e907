#pragma once

#include <string>

#include "engine/render/preparable.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"

namespace shell {

/// The banner of a run that names a new floor, or tells that a room's doors have opened.
class HintController : public BindableBehaviour, public SceneSingleton<HintController>, public IPreparable {
 public:
  enum class HintCategory { None, UnlockDoor, NewLevel };
  /// How the room's challenge has ended.
  enum class SubCategory { None, MissionComplete, MissionFail };

  static void Describe(Type<HintController>& type);

  /// Dropped while another banner shows.
  void SetEnableHint(HintCategory category, SubCategory detail);
  void OpenHint() { SetEnableHint(HintCategory::UnlockDoor, SubCategory::None); }
  void OpenNewLevelHint() { SetEnableHint(HintCategory::NewLevel, SubCategory::None); }

  HintCategory CurrentCategory() const { return currentCategory; }
  SubCategory DetailCategory() const { return detailCategory; }
  bool EnableHint() const { return enableHint; }
  const AnimatorTrigger& AnimationTrigger() const { return animationTrigger; }
  /// On the first floor of each level but the first.
  bool EnableDifficulty() const;
  std::string MainDungeonLevelIcon() const;
  std::string SubDungeonLevelIcon() const;

  /// The icons that name the floor, which are bound only as the banner shows, as a floor starts.
  void Prepare(const Preparation& preparation) const override;

 private:
  void Show(HintCategory category);

  float duration = 3;

  HintCategory currentCategory = HintCategory::None;
  SubCategory detailCategory = SubCategory::None;
  AnimatorTrigger animationTrigger;
  bool enableHint = false;
};

}  // namespace shell
