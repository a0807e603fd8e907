/*
 * Spawns the hub from an inline description and presses its objects through posted touches.
 * SpawnHub builds the UI root with its view models and panels, adds a lit stage, and keeps the
 * result in hub. Find and both Tap overloads start from that pointer, so a test or a derived
 * fixture has to fill it before using them. A tap passes through the input and the stepped frames,
 * so it exercises the screen as a player's finger would.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/ui/events/ui_queries.h"
#include "game_support/game_test.h"

namespace screens {

/// The hub's screens on a stage of their own, over a new player's offline game, and a finger to tap them with.
class HubScreensTest : public foundation::GameTest {
 protected:
  void SpawnHub() {
    hub = Spawn(R"({
      "/UI": {
        "base": "Shell/Root",
        "/ViewModels": {"CharacterSelectedViewModel": {}, "CharacterTalentViewModel": {}, "SkillCollocateViewModel": {"selectPosationAudioName": "Choose", "switchPageAudioName": "Choose", "itemSelectedAudioName": "Choose", "equipSkillAudioName": "Confirm"}, "ShopViewModel": {}},
        "/#Panels": {
          "ScreenManagerEx": {"startState": "Hub"},
          "/Hub": {"base": "Shell/Page"},
          "/CharacterSelectedMenu": {"base": "Heroes/CharacterSelect"},
          "/CharacterTalentMenu": {"base": "Heroes/Talents"},
          "/SkillCollocateMenu": {"base": "Heroes/SkillLoadout"},
          "/SoulProductMenu": {"base": "Shop/SoulShop"},
          "/ConfirmPurchaseMessageBox": {"base": "Heroes/ConfirmPurchaseBox"}
        }
      },
      "/Stage": {
        "MainMenuCustomizationController": {"mainMenuModels": [{"modelItemType": "Character", "root": "Stand", "resourcesPath": "Character"}]},
        "/Stand": {"position": [0, 0, 0], "rotation": [0, 200, 0]},
        "/Camera": {"position": [0, 0.92, -8], "Camera": {"orthographicSize": 1.5, "cullingMask": "TopUI", "order": 20}},
        "/Light": {"layer": "TopUI", "Lighting": {"keyDirection": [0.4, -0.7, 0.6], "keyColor": "#ffd9a0", "skyColor": "#b4aacb",
                   "groundColor": "#6b5b4e", "rimColor": "#ffc36b", "creatureBoost": 1.6, "shadowStrength": 0.5}}
      }
    })");
    Step(2);
  }

  Ref<SceneObject> Find(std::string_view path) const { return hub->Find(path); }
  /// A real touch at the middle of the object; fails when nothing there would take it.
  void Tap(SceneObject& object) {
    const auto center = UiQueries::ScreenCenter(object);
    // A failed ASSERT leaves just this helper: the failure is recorded, but the calling test runs
    // on to its next line.
    ASSERT_TRUE(center) << object.Name() << " is on no canvas";
    const auto pressable = UiQueries::Pressable();
    ASSERT_TRUE(std::ranges::count(pressable, Ref<SceneObject>(&object)) > 0) << object.Name() << " cannot be pressed";
    // Press and release fall in different steps, so the UI sees a finger that goes down and later
    // lifts. The two closing steps give the handlers time to act before the caller checks
    // anything.
    Input::PostTouch(0, TouchPhase::Began, *center);
    Step();
    Input::PostTouch(0, TouchPhase::Ended, *center);
    Step(2);
  }
  void Tap(std::string_view path) {
    const auto object = Find(path);
    ASSERT_TRUE(object) << path;
    Tap(*object);
  }

  Ref<SceneObject> hub;
};

}  // namespace screens
