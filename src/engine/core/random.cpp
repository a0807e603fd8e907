/*
 * Steps a 64-bit state to get 32 bits at a time, and builds numbers and points from them. Each
 * draw moves the stream on, so the number and order of calls decide what later calls give.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/service.h"

namespace engine {
namespace {

struct SharedStream : Service<SharedStream> {
  RandomStream stream;
};

}  // namespace

uint32_t RandomStream::Bits() {
  // SplitMix64: neighbouring seeds give unrelated streams.
  uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
  return static_cast<uint32_t>((mixed ^ mixed >> 31) >> 32);
}

RandomStream& LooksStream::At(Vec3 place) {
  if (!stream) {
    const auto bits = [](float value) { return uint64_t{std::bit_cast<uint32_t>(value)}; };
    stream.emplace((bits(place.x) << 32 | bits(place.z)) ^ bits(place.y) * 0x9e3779b97f4a7c15);
  }
  return *stream;
}

int RandomStream::Range(int min, int max) {
  const int64_t span = int64_t{max} - min;
  // The upper half of the product scales the bits to the span: 0x80000000 with a span of 10 gives
  // 5. The offset stays below the span, so `max` is not reached.
  const auto offset = static_cast<int64_t>(Bits() * static_cast<uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomStream::Range(float min, float max) {
  const double share = static_cast<double>(Bits() >> 8) / 0xffffff;
  return static_cast<float>(min + (double{max} - min) * share);
}

Vec2 RandomStream::InsideUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    // Corners outside the circle are drawn again, so the number of draws varies.
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomStream::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (SquaredLength(point) <= 1) return point;
  }
}

RandomStream& Random::Shared() { return SharedStream::Instance().stream; }

}  // namespace engine
