/*
 * Picks the point lights that matter most to a mesh's bounds and packs them for a shader. Reset
 * takes the lights and raises the generation when their places or ranges differ; Choose then
 * reuses the choice kept for the same bounds, or has ChooseAnew replace it. Choices hold indices
 * into the pools, so new colours and intensities show without choosing again.
 */
#include "engine/render/device/nearest_lights.h"

#include <bit>

namespace engine::gl {
namespace {

std::array<uint32_t, 4> Reach(const LightPool& pool) {
  return std::bit_cast<std::array<uint32_t, 4>>(Vec4(pool.position, pool.range));
}

// Different bounds may share a slot, so Choose compares the whole key too.
size_t Slot(const std::array<uint32_t, 6>& key, size_t slots) {
  uint64_t hash = 0;
  for (const uint32_t word : key) hash = (hash ^ word) * 0x100000001b3;
  return (hash ^ hash >> 29) % slots;
}

}  // namespace

void NearestLights::Reset(std::span<const LightPool> all) {
  pools.clear();
  for (const LightPool& light : all) {
    const Vec3 color = light.color.ToVec4();
    pools.push_back(
        {light.position, light.range, {light.position, 1 / light.range}, {color * color * light.intensity, 0}});
  }
  // The layout outlives a spell without lights: if the same ones come back, the kept choices still
  // hold.
  if (all.empty()) return;
  const bool moved =
      all.size() != layout.size() ||
      !std::ranges::equal(all, layout, [](const LightPool& pool, const auto& was) { return Reach(pool) == was; });
  if (!moved) return;
  layout.clear();
  for (const LightPool& light : all) layout.push_back(Reach(light));
  ++generation;
}

int NearestLights::Choose(const Bounds& bounds, Packed& packed) {
  packed = {};
  if (pools.empty()) return 0;
  const auto key = std::bit_cast<Key>(bounds);
  Choice& choice = kept[Slot(key, kKept)];
  if (choice.generation != generation || choice.bounds != key) {
    choice = {generation, key};
    ChooseAnew(bounds, choice);
  }
  for (int i = 0; i < choice.count; ++i) {
    packed[2 * i] = pools[choice.pools[i]].place;
    packed[2 * i + 1] = pools[choice.pools[i]].shine;
  }
  return choice.count;
}

// The nearest are kept in order as they are found, in place of a sort.
void NearestLights::ChooseAnew(const Bounds& bounds, Choice& choice) const {
  std::array<float, kMost> remoteness{};
  int& count = choice.count;
  const Vec3 min = bounds.Min(), max = bounds.Max();
  for (uint32_t index = 0; index < pools.size(); ++index) {
    const Pool& pool = pools[index];
    // The distance to the nearest point of the bounds as a share of the range: 3 away with a range
    // of 4 gives 0.75, and a light inside gives 0.
    const float share = glm::distance(pool.position, glm::clamp(pool.position, min, max)) / pool.range;
    // Negated so that a NaN share, from a range of 0 inside the bounds, is turned away too.
    if (!(share < 1) || (count == kMost && !(share < remoteness[kMost - 1]))) continue;
    // When the list is full the last place, the remotest light, is overwritten.
    int at = std::min(count, kMost - 1);
    for (; at > 0 && share < remoteness[at - 1]; --at) {
      remoteness[at] = remoteness[at - 1];
      choice.pools[at] = choice.pools[at - 1];
    }
    remoteness[at] = share;
    choice.pools[at] = index;
    count = std::min(count + 1, kMost);
  }
}

}  // namespace engine::gl
