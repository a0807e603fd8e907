/*
 * Keeps what a chest screen shows and routes its commands; views read through const getters, while
 * the changes are made by private members. The three buying commands differ only in the chest type
 * they pass to BuyGachaBoxAction. A message box answer comes back together with that type, and a
 * server result comes back together with the rewards. The panel state and the soul total go
 * through setters that hand on the property's name with the new value, so bindings hear of the
 * change.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/bodies/game_bodies.h"
#include "data/config/gachabox.h"
#include "data/models/offers/advertisement_item_model.h"
#include "foundation/binding/collections/observable_list.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"
#include "foundation/time/timer.h"
#include "screens/meta/gacha/gacha_box_item_model.h"
#include "server/protocol/results.h"
#include "shell/boxes/message_box_args.h"

namespace screens {

/// The chests of the square: two bought with soul, one opened for a video. An opened chest lays its rewards out
/// face down, to be turned one by one or all at once.
class GachaBoxViewModel : public BindableBehaviour, public SceneSingleton<GachaBoxViewModel> {
 public:
  // The screen starts in WaitOpenGachaBox. The state is written through SetCurrentPanelState, so
  // that a view bound to CurrentPanelState follows it.
  enum class GachaPanelState { WaitOpenGachaBox, GachaBoxAnim, WaitOpendDetail, DetailAllOpend };
  using Reward = std::shared_ptr<GachaBoxItemModel>;

  static constexpr char bindName[] = "GachaBoxViewModel";
  static constexpr char messageBoxName[] = "GachaBoxMessageBox";
  // {0} names the quad and {1} is the text after it. The colour has an alpha of 00, so the quad
  // only reserves room in the line; it closes before {1}, which keeps the normal text colour.
  static constexpr char CurrencyFormater[] = "<color=\"#00000000\"><quad name={0} size=50 /></color>{1}";

  static void Describe(Type<GachaBoxViewModel>& type);

  float CurrentTotalSoul() const { return currentTotalSoul; }
  // Handed out by const reference, so a reader follows this very list but cannot add to it or
  // reorder it.
  const ObservableList<Reward>& GachaBoxList() const { return gachaBoxList; }
  GachaPanelState CurrentPanelState() const { return currentPanelState; }
  /// The chest that is being opened or shows its rewards.
  data::GachaboxType CurrentBoxType() const;
  const data::AdvertisementItemModelWrapper& FreeAdModel() const { return freeAdModel; }
  // Built anew on each read from the chest held at that moment, so nothing has to be kept in step
  // when the chest is replaced.
  std::string AdvancePriceDesc() const { return PriceDesc(advanceGachabox); }
  std::string MiddlePriceDesc() const { return PriceDesc(middleGachabox); }
  std::string NormalDesc() const { return DescriptionOf(normalGachabox); }
  std::string MiddleDesc() const { return DescriptionOf(middleGachabox); }
  std::string AdvanceDesc() const { return DescriptionOf(advanceGachabox); }
  /// What each chest may hold, face up, for the list of its contents.
  const ObservableList<Reward>& NormalContents() const { return normalContents; }
  const ObservableList<Reward>& MiddleContents() const { return middleContents; }
  const ObservableList<Reward>& AdvanceContents() const { return advanceContents; }
  const AnimatorTrigger& NormalOpenBoxTrigger() const { return normalOpenBoxTrigger; }
  const AnimatorTrigger& NormalCloseBoxTrigger() const { return normalCloseBoxTrigger; }
  const AnimatorTrigger& MiddleOpenBoxTrigger() const { return middleOpenBoxTrigger; }
  const AnimatorTrigger& MiddleCloseBoxTrigger() const { return middleCloseBoxTrigger; }
  const AnimatorTrigger& AdvanceOpenBoxTrigger() const { return advanceOpenBoxTrigger; }
  const AnimatorTrigger& AdvanceCloseBoxTrigger() const { return advanceCloseBoxTrigger; }

  /// The view's cue that the chest's lid is open.
  void OpenBoxAnimEnd() { viewDetailFlag = true; }
  void EnterGachaBoxMainMenu();
  /// A reward model for an entry, marking a blueprint that the player had already.
  Reward MakeReward(const data::GachaboxEntry& entry);

  float viewDetailItemDelayTime = 0.25f;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  // Works on its argument alone. The chest pointers start out null, and the getters above pass
  // them on unchecked.
  static std::string PriceDesc(const std::shared_ptr<const data::Gachabox>& box);
  static std::string DescriptionOf(const std::shared_ptr<const data::Gachabox>& box);
  std::shared_ptr<const data::Gachabox> BoxOf(data::GachaboxType type) const;
  // A plain assignment to the field would change the state without telling the view.
  void SetCurrentPanelState(GachaPanelState value) { SetProperty(currentPanelState, value, "CurrentPanelState"); }
  void SetCurrentTotalSoul(float value) { SetProperty(currentTotalSoul, value, "CurrentTotalSoul"); }
  void SetUpFreeAd();
  static void ListContents(const std::shared_ptr<const data::Gachabox>& box, ObservableList<Reward>& contents);
  void OpenBox(data::GachaboxType type);
  void BuyGachaBoxAction(data::GachaboxType type);
  // The type travels with the answer, so the answer stays tied to the chest that was asked about,
  // whatever currentGachabox holds by then.
  void BuyGachaBoxCallBack(data::GachaboxType type, shell::MessageBoxResult result);
  void BuyAdvance() { BuyGachaBoxAction(data::GachaboxType::Advance); }
  void BuyMiddle() { BuyGachaBoxAction(data::GachaboxType::Middle); }
  // Despite the general name, this one is for the Normal chest.
  void BuyGachaBox() { BuyGachaBoxAction(data::GachaboxType::Normal); }
  void ShowAllGachaRewardAction();
  void ShowDetailAction(GachaBoxItemModel& model);
  void OnSelectItem(GachaBoxItemModel& model);
  void ConfirmDetail();
  void Back();
  void EnterPanel();
  void RevealRewards();
  void OnReplyOpenGachaBox(server::GachaboxResult result, const std::shared_ptr<data::GachaReplyMessage>& rewards);
  // A reference cannot be empty, so each chest type needs a trigger to return, here and in
  // CloseTriggerOf.
  const AnimatorTrigger& OpenTriggerOf(data::GachaboxType type) const;
  const AnimatorTrigger& CloseTriggerOf(data::GachaboxType type) const;

  float currentTotalSoul = 0;
  ObservableList<Reward> gachaBoxList;
  // A plain vector, unlike gachaBoxList, so changes to it are not announced to a view.
  std::vector<Reward> shadowGachaBoxList;
  GachaPanelState currentPanelState = GachaPanelState::WaitOpenGachaBox;
  std::vector<std::string> preFragmentItems;
  data::AdvertisementItemModelWrapper freeAdModel;
  // Chests are held as pointers to const data: the screen shares them and cannot alter them.
  std::shared_ptr<const data::Gachabox> currentGachabox;
  std::shared_ptr<const data::Gachabox> normalGachabox;
  std::shared_ptr<const data::Gachabox> middleGachabox;
  std::shared_ptr<const data::Gachabox> advanceGachabox;
  ObservableList<Reward> normalContents;
  ObservableList<Reward> middleContents;
  ObservableList<Reward> advanceContents;
  AnimatorTrigger normalOpenBoxTrigger;
  AnimatorTrigger normalCloseBoxTrigger;
  AnimatorTrigger middleOpenBoxTrigger;
  AnimatorTrigger middleCloseBoxTrigger;
  AnimatorTrigger advanceOpenBoxTrigger;
  AnimatorTrigger advanceCloseBoxTrigger;
  Timer timer;
  // Raised by OpenBoxAnimEnd, which does nothing else, so no further work runs inside the view's
  // own call.
  bool viewDetailFlag = false;
};

}  // namespace screens
