/*
 * Forwards clipboard and channel requests to AndroidUtility and computes a numeric version code
 * from the platform settings.
 */
#include "platform/device/system_utility.h"

#include "engine/core/text.h"
#include "platform/device/android_utility.h"
#include "platform/device/platform_settings.h"

namespace platform {

void SystemUtility::SetClipboard(const std::string& text) { AndroidUtility::Instance()->SetClipboard(text); }

void SystemUtility::GetClipboard(ClipboardCallback callback) {
  AndroidUtility::Instance()->GetClipboard(std::move(callback));
}

std::string SystemUtility::GetChannelID() const { return AndroidUtility::Instance()->GetChannelID(); }

int SystemUtility::GetVersionCode() {
  const std::vector<std::string> parts = Text::Split(PlatformSettings::Load()->version, '.');
  if (parts.size() != 3) return 0;
  int code = 0;
  for (const std::string& part : parts) {
    const std::optional<int> number = Text::ParseInt(part);
    if (!number) return 0;
    // Each part takes two decimal digits: 1.2.3 goes through 1 and 102 to 10203. Codes sort like
    // versions only while the second and third parts stay from 0 to 99.
    code = code * 100 + *number;
  }
  return code;
}

}  // namespace platform
