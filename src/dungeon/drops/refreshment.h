#pragma once

namespace data {
struct PowerUpItemData;
}

namespace dungeon {

enum class Refreshment {
  /// It is something to carry.
  NotOne,
  /// There was nothing to fill.
  Refused,
  Taken,
};

/// Lets the hero eat or drink a power-up on the spot.
Refreshment TakeRefreshment(const data::PowerUpItemData& row);

}  // namespace dungeon
