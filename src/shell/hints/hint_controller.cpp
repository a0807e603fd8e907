/*
 * Shows one banner at a time and takes it down by timer. SetEnableHint publishes the category,
 * cues the animation a moment later and clears both after the duration. The icons and the
 * difficulty mark are not stored: their getters work them out from the current run whenever they
 * are read.
 */
#include "shell/hints/hint_controller.h"

#include "data/config/game_data_set.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/ui/sprites/sprite.h"

namespace shell {
namespace {

/// Lets the banner's binders start before they are cued.
constexpr float kCueDelay = 0.01f;
constexpr int kFloorsWithIcons = 5;

struct Depth {
  int level = 0;
  int floor = 0;
};

// Without a run both numbers are 0, which gives no floor icon and no difficulty mark.
Depth CurrentDepth() {
  const auto run = dungeon::DungeonRoomManager::Existing();
  return run ? Depth{run->mainDungeonLevel, run->subDungeonLevel} : Depth{};
}

}  // namespace

REGISTER_TYPE(HintController, BindableBehaviour);

void HintController::Describe(Type<HintController>& type) {
  using T = HintController;
  DeclareSource(type);
  type.Fields<&T::duration>();
  type.Getters<&T::CurrentCategory, &T::DetailCategory, &T::EnableHint, &T::AnimationTrigger, &T::EnableDifficulty,
               &T::MainDungeonLevelIcon, &T::SubDungeonLevelIcon>();
}

void HintController::SetEnableHint(HintCategory category, SubCategory detail) {
  // As only one banner runs at a time, the two delayed calls below always belong to the banner
  // that is showing.
  if (currentCategory != HintCategory::None || category == HintCategory::None) return;
  if (category == HintCategory::NewLevel) {
    // These getters read the run directly and nothing else here announces a change in them, so
    // binders are told before the banner shows.
    for (const char* name : {"MainDungeonLevelIcon", "SubDungeonLevelIcon", "EnableDifficulty"}) {
      NotifyPropertyChanged(name);
    }
  }
  Show(category);
  SetProperty(detailCategory, detail, "DetailCategory");
  CallAfter(kCueDelay, [this] { animationTrigger.SetTrigger(); });
  // The time counts from the request, not from the cue. Going back to None is what lets the next
  // banner in.
  CallAfter(duration, [this] {
    Show(HintCategory::None);
    animationTrigger.ResetTrigger();
  });
}

void HintController::Show(HintCategory category) {
  SetProperty(currentCategory, category, "CurrentCategory");
  SetProperty(enableHint, category != HintCategory::None, "EnableHint");
}

bool HintController::EnableDifficulty() const {
  const Depth depth = CurrentDepth();
  return depth.level > 1 && depth.floor == 1;
}

std::string HintController::MainDungeonLevelIcon() const {
  const auto level = data::GameDataSet::Instance().GetLevelData(CurrentDepth().level);
  if (!level) return {};
  if (level->SceneName == "Prison") return "BG_tishi_shenyuanjianyu";
  if (level->SceneName == "Garden") return "BG_tishi_jinduanhuayuan";
  if (level->SceneName == "City") return "BG_tishi_yiwangzhicheng";
  if (level->SceneName == "Abyss") return "BG_tishi_abyss";
  return {};
}

// Asks the same getters that the banner binds, so the textures made ready are the ones it will
// show. An empty name or a sprite that is not found is passed over.
void HintController::Prepare(const Preparation& preparation) const {
  const auto run = dungeon::DungeonRoomManager::Existing();
  if (!run || run->tutarialRoom) return;
  for (const std::string& name : {MainDungeonLevelIcon(), SubDungeonLevelIcon()}) {
    const std::shared_ptr<Sprite> icon = name.empty() ? nullptr : Sprite::Find(name);
    if (icon) preparation.use(icon->GetTexture());
  }
}

std::string HintController::SubDungeonLevelIcon() const {
  const int floor = CurrentDepth().floor;
  // Floors 1 to 5 have an icon: floor 3 gives BG_tishi_3, while 0 and 6 give an empty name.
  return floor >= 1 && floor <= kFloorsWithIcons ? fmt::format("BG_tishi_{0}", floor) : "";
}

}  // namespace shell
