/*
 * Describes the configuration's fields for both its built-in and its downloaded form, and chooses
 * the one in force at waking, which DownloadConfigTask may replace later.
 */
#include "client/remote_config/master_server.h"

namespace client {

REGISTER_TYPE(MasterServer, Component);

void MasterServer::Config::Describe(Type<Config>& type) {
  type.Fields<&Config::enableGameServer, &Config::gameServer, &Config::gameServerPort, &Config::noticePushType,
              &Config::noticeVersion, &Config::enablePatchServer, &Config::patchVersions>();
}

void MasterServer::Describe(Type<MasterServer>& type) {
  type.Fields<&MasterServer::cdnUrl, &MasterServer::debugConfig>();
}

// A debugConfig without a game server is passed over whole, its notice and patch fields included.
void MasterServer::OnWake() { currentConfig = debugConfig.enableGameServer ? debugConfig : Config(); }

}  // namespace client
