/*
 * Registers the members of the two message bodies with their reflection types, in the order in
 * which the structs declare them.
 */
#include "server/protocol/online_values.h"

namespace server {

void ReconnectArgs::Describe(Type<ReconnectArgs>& type) {
  using T = ReconnectArgs;
  type.Fields<&T::loginType, &T::loginToken, &T::deviceID, &T::accountID, &T::accountPassword>();
}

void PlatformInfo::Describe(Type<PlatformInfo>& type) {
  using T = PlatformInfo;
  type.Fields<&T::devicePlatform, &T::dataEyeID, &T::channelID, &T::clientVersionCode>();
}

}  // namespace server
