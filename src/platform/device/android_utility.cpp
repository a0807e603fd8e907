/*
 * Turns requests for the clipboard, notifications and channels into argument lists that are posted
 * to a Java class. Objects that Java has to build are described in JSON by a class name and the
 * calls to make on the new object. The clipboard's text comes back as a message, which the handler
 * registered in OnWake passes to the waiting callback.
 */
#include "platform/device/android_utility.h"

#include "platform/device/platform_settings.h"

namespace platform {
namespace {

constexpr std::string_view actionClassName = "vir.edevozudevu.vororede.notification.NotificationAction";
constexpr Color kNotificationColor{128 / 255.0f, 51 / 255.0f, 44 / 255.0f, 1};

// Packs the colour as 0xRRGGBB and leaves out alpha. Channels are clamped first, so none spills
// into its neighbour: 128, 51, 44 gives 0x80332C.
int ToInt(Color color) {
  const auto byte = [](float channel) { return Round(Clamp01(channel) * 255); };
  return byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

// The division comes first and drops the fraction of a second: 1.9 seconds become 1000, not 1900.
int64_t Milliseconds(TimeSpan time) { return time.ticks / TimeSpan::kTicksPerSecond * 1000; }
// An absent text is sent as JSON null, which keeps it distinct from an empty one.
Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }
Json MethodCall(std::string_view method, Json argument) { return Json::Array{method, std::move(argument)}; }

// For a list with one entry this gives {"new": "java.util.ArrayList", "calls": [["add", ...]]}.
// The calls keep their order.
Json NewObject(std::string_view className, Json::Array calls) {
  return Json::Members{{"new", className}, {"calls", std::move(calls)}};
}

Json NewAction(const AndroidUtility::Action& action) {
  return NewObject(actionClassName,
                   {MethodCall("setIdentifier", action.Identifier), MethodCall("setTitle", action.Title),
                    MethodCall("setIcon", action.Icon), MethodCall("setForeground", action.Foreground),
                    MethodCall("setReceiverObjectName", action.ReceiverObjectName),
                    MethodCall("setHandlerMethod", action.HandlerMethod)});
}

Json PopulateActions(const std::vector<AndroidUtility::Action>& actions) {
  // Without actions the argument is null, not an empty list.
  if (actions.empty()) return nullptr;
  Json::Array additions;
  for (const AndroidUtility::Action& action : actions) additions.push_back(MethodCall("add", NewAction(action)));
  return NewObject("java.util.ArrayList", std::move(additions));
}

// Arguments are matched by position, so their order is fixed. A single notification has 15; a
// repeating one has 16, with the interval sixth, right after the ticker's text.
Json::Array NotificationArguments(int id, TimeSpan delay, std::optional<TimeSpan> interval,
                                  const AndroidUtility::Notification& look) {
  // The message is also the ticker's text.
  Json::Array arguments{id, Milliseconds(delay), look.title, look.message, look.message};
  if (interval) arguments.push_back(Milliseconds(*interval));
  arguments.insert(
      arguments.end(),
      {int{look.sound}, OrNull(look.soundName), int{look.vibrate}, int{look.lights}, look.bigIcon, "notify_icon_small",
       ToInt(look.bgColor), PlatformSettings::Load()->bundleIdentifier, look.channel, PopulateActions(look.actions)});
  return arguments;
}

}  // namespace

REGISTER_TYPE(AndroidUtility, JavaBridge);

AndroidUtility::Action::Action(std::string identifier, std::string title, const Ref<Component>& handler)
    : Identifier(std::move(identifier)), Title(std::move(title)) {
  // Without a handler the receiver and method names stay empty.
  if (!handler) return;
  // The receiver is known by its scene object's name alone, so that name must still fit when the
  // button is pressed.
  ReceiverObjectName = handler->Self().Name();
  HandlerMethod = "OnAction";
}

void AndroidUtility::OnWake() {
  Log::Info("Created AndroidUtility");
  messageHandlers.Add("OnGetClipboard", [this](const std::string& text) { OnGetClipboard(text); });
}

void AndroidUtility::OnUnhandled(const JavaMessage& message) const {
  Log::Warning("Unhandled message, method={0}, args={1}", message.method, message.args);
}

void AndroidUtility::GetClipboard(ClipboardCallback callback) {
  // One callback is held at a time. It is stored before the request goes out, so it is in place
  // when the answer arrives.
  getClipboardCallback = std::move(callback);
  PostToJava("GetClipboard");
}

void AndroidUtility::ShowNotification(int id, std::string title, std::string content, int64_t delaySecond,
                                      bool isRepeatDay) const {
  const Notification notification{std::move(title), std::move(content), kNotificationColor};
  // A delay of 90 reaches Java as 90000 milliseconds; a daily repeat adds an interval of 86400000.
  const TimeSpan delay = TimeSpan::FromSeconds(static_cast<double>(delaySecond));
  if (isRepeatDay) {
    SendRepeatingNotification(id, delay, TimeSpan::FromDays(1), notification);
  } else {
    SendNotification(id, delay, notification);
  }
}

int AndroidUtility::SendNotification(int id, TimeSpan delay, const Notification& notification) const {
  // With no interval the list keeps its shorter form, which "SetNotification" takes.
  PostToJava("SetNotification", NotificationArguments(id, delay, std::nullopt, notification));
  return id;
}

int AndroidUtility::SendRepeatingNotification(int id, TimeSpan delay, TimeSpan interval,
                                              const Notification& notification) const {
  PostToJava("SetRepeatingNotification", NotificationArguments(id, delay, interval, notification));
  return id;
}

void AndroidUtility::CreateChannel(const Channel& channel) const {
  // The pattern is built as an array of its own, so it fills one argument whatever its length.
  const Json pattern = Json::Array(channel.vibrationPattern.begin(), channel.vibrationPattern.end());
  // The importance goes out as its place in the enum, from 0 for None to 5 for Max, so reordering
  // the enum changes what Java receives.
  PostToJava("CreateChannel",
             {channel.identifier, channel.name, channel.description, static_cast<int>(channel.importance),
              OrNull(channel.soundName), int{channel.enableLights}, ToInt(channel.lightColor), int{channel.vibrate},
              pattern, PlatformSettings::Load()->bundleIdentifier});
}

}  // namespace platform
