#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/singletons.h"

namespace client {

enum class NoticePushType { None, EnterGame, EveryDay, FirstEnterGame };

/// The content server's address, and the remote configuration in force. The built-in one plays offline.
class MasterServer : public Component, public SceneSingleton<MasterServer> {
 public:
  /// Also the form of the remote file.
  struct Config {
    static void Describe(Type<Config>& type);

    bool enableGameServer = false;
    /// A numeric address.
    std::string gameServer;
    int gameServerPort = 0;
    NoticePushType noticePushType = NoticePushType::None;
    int64_t noticeVersion = 0;
    bool enablePatchServer = false;
    std::vector<int> patchVersions;
  };

  static void Describe(Type<MasterServer>& type);

  /// Without a trailing slash. Empty when there is no content server.
  std::string cdnUrl;
  Config currentConfig;

 private:
  void OnWake() override;

  /// In force from the start if it enables a game server.
  Config debugConfig;
};

}  // namespace client
