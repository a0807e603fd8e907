#include "engine/render/device/nearest_lights.h"

namespace engine::gl {

void NearestLights::Reset(std::span<const LightPool> all) {
  pools.clear();
  for (const LightPool& light : all) {
    const Vec3 color = light.color.ToVec4();
    pools.push_back(
        {light.position, light.range, {light.position, 1 / light.range}, {color * color * light.intensity, 0}});
  }
}

// Asked for every lit mesh of a picture, so the nearest are kept in order as they are found, in place of a sort.
int NearestLights::Choose(const Bounds& bounds, Packed& packed) const {
  struct Near {
    float remoteness;
    uint32_t pool;
  };
  std::array<Near, kMost> nearest;
  int count = 0;
  const Vec3 min = bounds.Min(), max = bounds.Max();
  for (uint32_t index = 0; index < pools.size(); ++index) {
    const Pool& pool = pools[index];
    const float remoteness = glm::distance(pool.position, glm::clamp(pool.position, min, max)) / pool.range;
    if (!(remoteness < 1) || (count == kMost && !(remoteness < nearest[kMost - 1].remoteness))) continue;
    int at = std::min(count, kMost - 1);
    for (; at > 0 && remoteness < nearest[at - 1].remoteness; --at) nearest[at] = nearest[at - 1];
    nearest[at] = {remoteness, index};
    count = std::min(count + 1, kMost);
  }
  packed = {};
  for (int i = 0; i < count; ++i) {
    packed[2 * i] = pools[nearest[i].pool].place;
    packed[2 * i + 1] = pools[nearest[i].pool].shine;
  }
  return count;
}

}  // namespace engine::gl
