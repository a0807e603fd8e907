#pragma once

#include <string>

#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace shell {

/// The title screen's status line, and its ways to the settings and to the content server's notice.
class GameStartViewModel : public BindableBehaviour, public SceneSingleton<GameStartViewModel> {
 public:
  static void Describe(Type<GameStartViewModel>& type);

  /// The notice is fetched at the first opening, and not again, even after a failure.
  void OpenNoticePanel();
  void ExitCurrentPanel();

  const std::string& ActionDesc() const { return actionDesc; }
  void SetActionDesc(std::string value) { SetProperty(actionDesc, std::move(value)); }
  const std::string& NoticeText() const { return noticeText; }

  /// The notice has been opened, and the player has not left it yet.
  bool enterNotice = false;

 private:
  void OpenSettings();
  Routine DownloadNotice();

  /// Below the content server's address.
  std::string noticeUri;

  std::string noticeText;
  RoutineHandle loadingData;
  std::string actionDesc;
};

}  // namespace shell
