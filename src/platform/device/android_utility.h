#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singletons.h"
#include "platform/device/java_bridge.h"
#include "platform/device/system_utility.h"

namespace platform {

/// The bridge for the clipboard, the distribution channel and local notifications.
class AndroidUtility : public JavaBridge, public ISystemUtility, public PersistentSingleton<AndroidUtility> {
 public:
  static constexpr std::string_view JavaClassName = "vir.edevozudevu.vororede.common.AndroidUtility";

  enum class Importance { None, Min, Low, Default, High, Max };

  /// One button of a notification.
  struct Action {
    /// A press calls "OnAction" on the handler's object.
    Action(std::string identifier, std::string title, const Ref<Component>& handler);

    std::string Identifier;
    std::string Title;
    std::string Icon;
    bool Foreground = true;
    std::string ReceiverObjectName;
    std::string HandlerMethod;
  };

  /// How a notification looks and sounds.
  struct Notification {
    std::string title;
    std::string message;
    Color bgColor;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string bigIcon;
    std::optional<std::string> soundName;
    std::string channel = "default";
    std::vector<Action> actions;
  };

  /// A kind of notification that the player can tune in the system's settings.
  struct Channel {
    std::string identifier;
    std::string name;
    std::string description;
    Color lightColor;
    bool enableLights = true;
    std::optional<std::string> soundName;
    Importance importance = Importance::Default;
    bool vibrate = true;
    std::vector<int64_t> vibrationPattern;
  };

  AndroidUtility() : JavaBridge(JavaClassName) {}

  void SetClipboard(const std::string& text) override { PostToJava("SetClipboard", {"CorvaneGame", text}); }
  void GetClipboard(ClipboardCallback callback) override;
  std::string GetChannelID() const override { return CallJava("GetChannelID").AsText(); }

  /// In the game's own colour.
  void ShowNotification(int id, std::string title, std::string content, int64_t delaySecond, bool isRepeatDay) const;
  /// Times count in whole seconds. Both answer the id.
  int SendNotification(int id, TimeSpan delay, const Notification& notification) const;
  int SendRepeatingNotification(int id, TimeSpan delay, TimeSpan interval, const Notification& notification) const;
  void CancelNotification(int id) const { PostToJava("CancelPendingNotification", {id}); }
  void ClearNotifications() const { PostToJava("ClearShowingNotifications"); }
  void CreateChannel(const Channel& channel) const;

 private:
  void OnWake() override;
  void OnUnhandled(const JavaMessage& message) const override;
  void OnGetClipboard(const std::string& text) { std::exchange(getClipboardCallback, nullptr)(text); }

  ClipboardCallback getClipboardCallback;
};

}  // namespace platform
