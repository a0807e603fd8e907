/*
 * Declares the bound state of the hearts box: a stored countdown text and flag, and a video count
 * worked out on request. The flag is also the switch for the polling in OnFrame.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/binding/model/bindable.h"
#include "foundation/time/timer.h"

namespace data {
class AdvertisementItemModel;
class HeartMessage;
}  // namespace data

namespace screens {

/// The hearts box: when the next heart comes, and a video for free hearts. It sells nothing.
class HeartViewModel : public BindableBehaviour {
 public:
  static void Describe(Type<HeartViewModel>& type);

  void ShowHeartMessageBox();

  const std::string& CountdownFormat() const { return countdownFormat; }
  bool IsStartCountdown() const { return isStartCountdown; }
  std::string CountFormat() const;

 private:
  void OnStart() override;
  void OnFrame() override;

  // Goes through SetProperty so that bindings hear of the change; writing the field directly would
  // leave them stale.
  void SetIsStartCountdown(bool value) { SetProperty(isStartCountdown, value, "IsStartCountdown"); }
  // The comparison is strict: 4 of 5 is below, 5 of 5 is not.
  bool HeartsBelowCapacity() const;
  void OnReplyHeartRefillCountdown(bool counting, TimeSpan left);
  void ViewAd();
  void OnVideoResult(bool finished);
  void Close();

  Timer timer;
  std::shared_ptr<data::HeartMessage> heartMsg;
  std::shared_ptr<data::AdvertisementItemModel> freeHeartModel;
  std::string countdownFormat;
  bool isStartCountdown = false;
};

}  // namespace screens
