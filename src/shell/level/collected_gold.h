#pragma once

#include <cstdint>

namespace shell {

/// What the run's inventory has counted of the gold picked up on this floor, which the floor's report gives.
class ICollectedGold {
 public:
  virtual ~ICollectedGold() = default;

  virtual int64_t GoldNumber() const = 0;
};

}  // namespace shell
