#pragma once

#include <memory>

#include "data/models/offers/advertisement_item_model.h"
#include "foundation/binding/collections/collection_view.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/singletons.h"

namespace server {
enum class ReviveResult;
}

namespace screens {

/// The panel that a death opens: come back for the level's price in soul or for a video, or give the run up. It also
/// shows the blueprints and skill cards that the run has found.
class GameReviveViewModel : public BindableBehaviour, public SceneSingleton<GameReviveViewModel> {
 public:
  static constexpr char kPanel[] = "RevivePanel";
  /// Cards in sight at once.
  static constexpr int kVisibleItems = 5;

  static void Describe(Type<GameReviveViewModel>& type);

  static void EnterRevivePanel();

  bool EnableContent() const { return enableContent; }
  void SetEnableContent(bool value) { SetProperty(enableContent, value); }
  bool CanRevive() const { return canRevive; }
  void SetCanRevive(bool value) { SetProperty(canRevive, value); }
  int CollectionItemsIndex() const { return collectionItemsIndex; }
  void SetCollectionItemsIndex(int value);
  int ReviveCost() const { return reviveCost; }
  void SetReviveCost(int value) { SetProperty(reviveCost, value); }
  const auto& FreeAdModel() const { return freeAdModel; }
  bool IsCanScrollLeft() const { return collectionItems.Count() > kVisibleItems && collectionItemsIndex > 0; }
  bool IsCanScrollRight() const {
    return collectionItems.Count() > kVisibleItems && collectionItemsIndex < collectionItems.Count() - kVisibleItems;
  }
  std::string ReviveCurrencyIcon() const;
  /// Whether the run has found a skill card or a blueprint.
  bool IsContainsBlueprintOrSkill() const;
  const auto& CollectionItems() const { return collectionItems; }
  void SetCollectionItemsView(const Ref<ICollectionView>& view) { collectionView.Attach(view); }

  /// The panel pauses the level while open, resumes it after a revival and opens the result box after giving up.
  bool enablePause = true;

 private:
  void OnStart() override;
  void OnDestroy() override;

  void OnOpenPanel();
  void FillCollection();
  bool CanPayRevive() const;
  void Revive();
  void OnReplyReviveGame(server::ReviveResult result);
  void ComeBack();
  void NonCostRevive();
  void CantRevive();
  void GameOver();
  void LeftCommand() { SetCollectionItemsIndex(collectionItemsIndex - 1); }
  void RightCommand() { SetCollectionItemsIndex(collectionItemsIndex + 1); }
  /// Whether the card stands among the ones in sight, from the first visible one on.
  bool Shows(BindableObject& item) const;
  /// Where the card stands in the row: the blueprints first, then the skill cards, each in the order found.
  int PlaceOf(BindableObject& item) const;
  int Compare(BindableObject& a, BindableObject& b) const;

  bool enableContent = false;
  ObservableList<std::shared_ptr<BindableObject>> collectionItems;
  CollectionViewLink<BindableObject> collectionView{{this, &GameReviveViewModel::Shows},
                                                    {this, &GameReviveViewModel::Compare}};
  int collectionItemsIndex = 0;
  int reviveCost = 0;
  bool canRevive = false;
  bool isFirstRevive = true;
  data::AdvertisementItemModelWrapper freeAdModel;
};

}  // namespace screens
