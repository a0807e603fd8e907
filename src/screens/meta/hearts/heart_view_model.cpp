/*
 * Keeps a refill countdown in step with the server and offers a video for free hearts. A request
 * goes out on start; its reply sets the text and the flag, and while that flag is up OnFrame asks
 * again each time the timer runs out. Once the flag drops the polling stops, until the box is
 * opened, a reply arrives or a video ends with hearts below capacity. The time left is the
 * server's, while whether to count at all is checked against the local heart message.
 */
#include "screens/meta/hearts/heart_view_model.h"

#include "client/client_service.h"
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/offers/advertisement_item_model.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "foundation/binding/model/command.h"
#include "platform/ads/advertisement_helper.h"
#include "screens/meta/rewards/countdown_text.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_panels_container.h"

namespace screens {
namespace {

using shell::ScreenPanelsContainer::HeartShopMessageBox;

}  // namespace

REGISTER_TYPE(HeartViewModel, BindableBehaviour);

void HeartViewModel::Describe(Type<HeartViewModel>& type) {
  using T = HeartViewModel;
  DeclareSource(type);
  type.Getters<&T::CountdownFormat, &T::IsStartCountdown, &T::CountFormat>();
  DeclareCommand<&T::ViewAd>(type, "ViewAdCommand");
  DeclareCommand<&T::Close>(type, "CloseCommand");
  type.Methods<&T::ShowHeartMessageBox>();
}

void HeartViewModel::OnStart() {
  timer = Timer(1);
  // Either of these two may be null; the methods that read them check first and then fall back to
  // zero counts and no countdown.
  freeHeartModel = data::BagManager::Instance().GetAdvertisementItemModel(data::AdCategory::FreeHeart);
  heartMsg = data::PlayerCharacter::Instance().PlayerMsg()->Heart();
  // Subscribed before the request, so the reply cannot arrive with nobody listening.
  client::ClientService::Instance().ReplyHeartRefillCountdownEvent.Add(this,
                                                                       &HeartViewModel::OnReplyHeartRefillCountdown);
  client::Server().GetHeartRefillCountdown();
}

void HeartViewModel::OnFrame() {
  if (!isStartCountdown) return;
  timer.Update();
  if (!timer.IsEnd()) return;
  // The flag follows the local hearts at once instead of waiting for the reply, so a refill that
  // reaches capacity ends the countdown here; one last request still goes out.
  SetIsStartCountdown(HeartsBelowCapacity());
  timer.Reset();
  client::Server().GetHeartRefillCountdown();
}

void HeartViewModel::ShowHeartMessageBox() {
  // CountFormat is computed on each read and has no stored value that could announce a change, so
  // bindings must be told to read it again.
  NotifyPropertyChanged("CountFormat");
  // Hearts spent since the last poll would otherwise show the box as full until the hub is loaded again.
  if (!isStartCountdown && HeartsBelowCapacity()) {
    SetIsStartCountdown(true);
    client::Server().GetHeartRefillCountdown();
  }
  shell::MessageBoxManager::Instance()->Open(HeartShopMessageBox, shell::MessageBoxArgs{});
}

// Videos left over the daily number: with 5 a day and 2 viewed it passes 3 and 5. Without a model
// both numbers are 0.
std::string HeartViewModel::CountFormat() const {
  const int daily = freeHeartModel && freeHeartModel->NestData() ? freeHeartModel->NestData()->DailyCount : 0;
  const int viewed = freeHeartModel ? freeHeartModel->ViewAdCount() : 0;
  return engine::Format(data::Localize(data::TranslationID::FreeHeart_CountFormat), daily - viewed, daily);
}

bool HeartViewModel::HeartsBelowCapacity() const { return heartMsg && heartMsg->Amount() < heartMsg->Capacity(); }

void HeartViewModel::OnReplyHeartRefillCountdown(bool counting, TimeSpan left) {
  // The old countdown text stays in place; only the flag tells that it no longer counts.
  if (!counting) return SetIsStartCountdown(false);
  // The text is set before the flag, so whatever reacts to the flag already finds the new time.
  SetProperty(countdownFormat, CountdownText(left), "CountdownFormat");
  SetIsStartCountdown(HeartsBelowCapacity());
}

void HeartViewModel::ViewAd() {
  if (!freeHeartModel || freeHeartModel->ViewedMaxCount()) return;
  platform::AdvertisementHelper::ShowVideoAD(
      data::AdCategory::FreeHeart,
      {this, [this](platform::AdsResult result) { OnVideoResult(result == platform::AdsResult::Finished); }});
}

// Finished or not, the flag is worked out anew, which restarts the polling if hearts are still
// missing.
void HeartViewModel::OnVideoResult(bool finished) {
  if (finished) {
    NotifyPropertyChanged("CountFormat");
    shell::MessageBoxManager::Instance()->Close(HeartShopMessageBox, true);
  }
  SetIsStartCountdown(HeartsBelowCapacity());
}

void HeartViewModel::Close() { shell::MessageBoxManager::Instance()->Close(HeartShopMessageBox, true); }

}  // namespace screens
