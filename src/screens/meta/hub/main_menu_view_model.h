#pragma once

#include "data/config/item_enums.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace screens {

class HeartViewModel;
class SellItemViewModel;
class ShopViewModel;
class WeaponSelectViewModel;

/// The hub's root screen: its menu buttons, the avatar and the world camera while the square is shown, the back key,
/// and the shared screens that other hub screens reach through it.
class MainMenuViewModel : public BindableBehaviour, public SceneSingleton<MainMenuViewModel> {
 public:
  enum class SkillMenu { None, SkillUpgrade, SkillCollocate };

  static void Describe(Type<MainMenuViewModel>& type);
  /// Offers the hub's quick shop of that currency to a player who has fallen short; away from the hub, nothing.
  static void OpenQuickShop(data::CurrencyType currency);
  /// The hub's whole shop box; away from the hub, nothing.
  static void OpenShopMenu();

  SkillMenu CurrentSkillMenu() const { return currentSkillMenu; }
  void SetCurrentSkillMenu(SkillMenu value) { SetProperty(currentSkillMenu, value); }

  /// The shop screen, set in the scene, which carries the quick currency shop.
  Ref<ShopViewModel> shopViewModel;
  /// The forge's rack, set in the scene, whose list the weapon menu's lessons read.
  Ref<WeaponSelectViewModel> weaponSelectViewModel;
  /// The sell box, set in the scene.
  Ref<SellItemViewModel> sellItemModel;
  /// The hearts box, set in the scene.
  Ref<HeartViewModel> heartViewModel;

 private:
  void OnWake() override;
  void OnFrame() override;

  void StartGame();
  void ExitCommand();
  void EnterWeapon();
  void EnterComposeWeapon();
  void EnterUpgradeWeapon();
  void EnterSkill();
  void EnterSkillUpgrade() { EnterSkillSubMenu(SkillMenu::SkillUpgrade); }
  void EnterSkillCollocate() { EnterSkillSubMenu(SkillMenu::SkillCollocate); }
  void EnterCharacterTalent();
  void EnterWareHouse();
  void EnterGachaBox();
  void SettingCommand();
  void PlayMovie();
  void ViewTutorialGlobal();
  /// One skill sub-menu at most lies above the skill menu: a second takes the first one's place.
  void EnterSkillSubMenu(SkillMenu menu);

  void OnEnterMainMenu();
  void OnExitMainMenu();
  void OnEnterSkillMainMenu();
  void OnExitSkillMainMenu();

  SkillMenu currentSkillMenu = SkillMenu::None;
};

}  // namespace screens
