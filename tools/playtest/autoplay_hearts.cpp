/*
 * Tops the offline game's hearts up to their capacity by adding just the shortfall, and does
 * nothing while the local server has no game.
 */
#include "autoplay.h"
#include "server/game/hearts.h"
#include "server/game/offline_game.h"
#include "server/local_server_service.h"

namespace playtest {

void Autoplay::FillHearts() {
  server::LocalServerService& service = server::LocalServerService::Instance();
  if (!service.HasGame()) return;
  server::OfflineGame& game = service.Game();
  const auto& heart = *game.player->Heart();
  if (heart.Amount() < heart.Capacity()) server::Hearts::AddHeart(game, heart.Capacity() - heart.Amount());
}

}  // namespace playtest
