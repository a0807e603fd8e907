#pragma once

namespace foundation {

/// Where flying rewards go. The fly manager knows the object that stands for each.
enum class FlyTargetType { StelaChapterReward, GachaBoxReward, MissionReward, ShopSoul, ShopGold, Soul, Gold };

}  // namespace foundation
