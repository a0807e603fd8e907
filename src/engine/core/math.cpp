/*
 * Does the engine's arithmetic on scalars, vectors, rotations, matrices, colours and boxes, with
 * no state kept between calls. Templates in the unnamed namespace hold what the overloads for
 * different types share. Angles come in and go out as degrees and are turned to radians inside. A
 * vector too short to have a direction normalizes to zero, and a rotation towards such a vector is
 * no rotation. The velocity that SmoothDamp carries from step to step belongs to the caller.
 */
#include "engine/core/math.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr float kVectorTolerance = 0.00001f;

template <class Integer>
Integer Saturate(double value) {
  using Limits = std::numeric_limits<Integer>;
  // NaN fails both comparisons below, and casting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  // The largest int64_t rounds up to 2^63 as a double, so the test must include equality: 2^63
  // itself does not fit.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

template <class Vector>
Vector UnitOrZero(Vector v) {
  const float length = glm::length(v);
  return length > kVectorTolerance ? v / length : Vector{};
}

template <class Vector>
Vector Shortened(Vector v, float maxLength) {
  // {3, 4} held to 2.5 becomes {1.5, 2}. The test against zero keeps a negative limit from
  // dividing by a zero length.
  const float length = glm::length(v);
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

// One step of a critically damped spring, solved exactly rather than summed, so a long step stays
// stable. From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5, stiffness is 2 and decay
// 0.368; the result is about 2.64 and the velocity 7.36.
template <class T>
T StepSpring(T from, T to, T& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return from;
  const float stiffness = 2 / std::max(smoothTime, 0.0001f);
  const float decay = std::exp(-stiffness * deltaTime);
  const T offset = from - to;
  const T drift = (velocity + offset * stiffness) * deltaTime;
  const T remaining = (offset + drift) * decay;
  velocity = (velocity - drift * stiffness) * decay;
  // The offset has changed sides, so the value passed the target: it stops there, and the velocity
  // is dropped lest the next step carry it on.
  const bool overshot = glm::dot(offset, remaining) < 0;
  if (!overshot) return to + remaining;
  velocity = T{};
  return to;
}

// Up crossed with a nearly vertical vector would be too short to normalize well, so forward stands
// in for it.
Vec3 AnyPerpendicular(Vec3 unit) { return Normalized(glm::cross(std::abs(unit.y) < 0.99f ? kUp : kForward, unit)); }

float WrappedDegrees(float radians) {
  // Rounding noise just under zero must not read as a full turn.
  constexpr float kNoise = 0.001f;
  // -90 degrees becomes 270, while -0.0005 becomes 0.
  const float degrees = radians * kRadiansToDegrees;
  return degrees < -kNoise ? degrees + 360 : std::max(0.0f, degrees);
}

std::optional<Color> ParseHexColor(std::string_view digits) {
  const size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  const size_t width = count <= 4 ? 1 : 2;
  // Alpha starts at 1, so three or six digits give an opaque colour.
  Vec4 channels{1};
  for (size_t i = 0; i < count / width; ++i) {
    const char* first = digits.data() + i * width;
    unsigned level = 0;
    // Parsing that stops early has met a character that is no hex digit.
    if (std::from_chars(first, first + width, level, 16).ptr != first + width) return std::nullopt;
    // A single digit stands for itself doubled: "8" is 8 * 17 = 136, the same as "88".
    channels[static_cast<int>(i)] = static_cast<float>(width == 1 ? level * 0x11 : level) / 255;
  }
  return Color{channels.r, channels.g, channels.b, channels.a};
}

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"aqua", "0ff"},      {"black", "000"},        {"blue", "00f"},      {"brown", "a52a2a"},  {"clear", "0000"},
    {"cyan", "0ff"},      {"darkblue", "0000a0"},  {"fuchsia", "f0f"},   {"gray", "808080"},   {"green", "008000"},
    {"grey", "808080"},   {"lightblue", "add8e6"}, {"lime", "0f0"},      {"magenta", "f0f"},   {"maroon", "800000"},
    {"navy", "000080"},   {"olive", "808000"},     {"orange", "ffa500"}, {"purple", "800080"}, {"red", "f00"},
    {"silver", "c0c0c0"}, {"teal", "008080"},      {"white", "fff"},     {"yellow", "ff0"}};

}  // namespace

int Truncate(double value) { return Saturate<int>(value); }
int64_t Truncate64(double value) { return Saturate<int64_t>(value); }
int Floor(double value) { return Truncate(std::floor(value)); }
int Ceil(double value) { return Truncate(std::ceil(value)); }
// Adding 1.5 * 2^52 leaves no bits below the units, so the sum is rounded as nearbyint would round it, halves to even;
// any double within int's range fits. Done here, it needs no call into the maths library, which meshes make per vertex.
int Round(double value) {
  // The clamp would let NaN through to the cast.
  if (std::isnan(value)) return 0;
  constexpr double kShift = 0x1.8p52;
  using Limits = std::numeric_limits<int>;
  // Bounding first keeps the sum within the range where doubles are one unit apart. 2.5 gives 2
  // and 3.5 gives 4.
  const double bounded = std::clamp(value, static_cast<double>(Limits::min()), static_cast<double>(Limits::max()));
  return static_cast<int>(bounded + kShift - kShift);
}

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float Repeat(float value, float length) {
  // Floor, not truncation, carries negatives up: -30 by 360 gives 330. Rounding can make a tiny
  // negative come out as the length itself.
  return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

// With length 5, 7 is two past the turn and gives 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

// The shorter way round, above -180 and up to 180: 350 to 10 is 20, and 10 to 350 is -20.
float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

// A negative step moves away from the target.
float MoveTowards(float from, float to, float maxStep) {
  if (std::abs(to - from) <= maxStep) return to;
  return to >= from ? from + maxStep : from - maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // Zero distance is tested on its own, since a negative step would otherwise reach the division.
  return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  return StepSpring(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
  return StepSpring(from, to, velocity, smoothTime, deltaTime);
}

bool Approximately(float a, float b) {
  // The tolerance is relative, so 0 matches nothing but 0, and that only through the equality
  // test.
  return a == b || std::abs(a - b) < 0.000001f * std::max(std::abs(a), std::abs(b));
}
bool Approximately(Vec2 a, Vec2 b) { return Approximately(Vec3{a, 0}, Vec3{b, 0}); }
bool Approximately(Vec3 a, Vec3 b) { return SquaredLength(a - b) < kVectorTolerance * kVectorTolerance; }

// Unlike ==, this tells 0 from -0 and finds a NaN equal to one of the same bits.
bool SameBits(Vec4 a, Vec4 b) {
  return std::bit_cast<std::array<uint32_t, 4>>(a) == std::bit_cast<std::array<uint32_t, 4>>(b);
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Shortened(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Shortened(v, maxLength); }

float Angle(Vec3 from, Vec3 to) {
  if (IsZero(from) || IsZero(to)) return 0;
  // Both arguments scale with the two lengths, so neither vector need be normalized, and small
  // angles keep the precision that an arc cosine would lose.
  return std::min(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)) * kRadiansToDegrees, 180.0f);
}

// From +x to +z about +y is -90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegreesToRadians;
  // The rightmost turn applies first: roll, then pitch, then yaw. EulerAngles undoes this order.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

// The two other turns of Euler(0, degrees, 0) are none at all. Its products with them are kept, since they can change
// the signs of the zeros.
Quat Yaw(float degrees) { return glm::angleAxis(degrees * kDegreesToRadians, kUp) * kNoRotation * kNoRotation; }

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
  const Vec3 right = axes[0], up = axes[1], forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  // A positive pitch tips forward down, hence the minus sign; looking 30 degrees up reads as 330.
  const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll share an axis; yaw takes the whole turn.
  if (level < 0.0001f) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
  // right.y and up.y are the sine and cosine of roll, both scaled by the cosine of pitch, which
  // cancels.
  return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)), WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  return IsZero(axis) ? kNoRotation : glm::angleAxis(degrees * kDegreesToRadians, glm::normalize(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (IsZero(z)) return kNoRotation;
  const Vec3 x = Normalized(glm::cross(up, z));
  // Up lies along the view and fixes no roll, so the shortest turn is taken.
  if (IsZero(x)) return FromToRotation(kForward, z);
  return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 start = Normalized(from), end = Normalized(to);
  const Vec3 axis = glm::cross(start, end);
  if (!IsZero(axis)) return AngleAxis(Angle(start, end), axis);
  const bool opposite = glm::dot(start, end) < 0;
  // Parallel vectors give no axis. For opposite ones, the two cross products leave the part of up
  // perpendicular to start, so a level vector reverses by turning about up.
  return opposite ? AngleAxis(180, glm::cross(start, AnyPerpendicular(start))) : kNoRotation;
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // 30 degrees of a 90 degree turn is a Slerp by a third.
  return angle == 0 || angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat from, Quat to) {
  const Quat turn = glm::conjugate(from) * to;
  // A quaternion and its negative are the same rotation; the absolute value picks the turn of at
  // most 180.
  return 2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadiansToDegrees;
}

// Scales first, then rotates, then moves; the rotation must be of unit length.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

// Applied to a vector, the product acts as b first and then a.
Mat4 Product(const Mat4& a, const Mat4& b) {
  using Lanes = float __attribute__((vector_size(16)));
  Lanes in[4], out[4];
  std::memcpy(in, &a, sizeof in);
  // Each column is summed in glm's order, so that no bit differs.
  for (int column = 0; column < 4; ++column) {
    const Vec4 weights = b[column];
    out[column] = in[0] * weights.x + in[1] * weights.y + in[2] * weights.z + in[3] * weights.w;
  }
  Mat4 product;
  std::memcpy(&product, out, sizeof out);
  return product;
}

std::optional<Color> Color::Parse(std::string_view text) {
  // Hex digits need the "#"; without it the text can match only a name.
  if (text.starts_with('#')) return ParseHexColor(text.substr(1));
  for (const auto& [name, digits] : kColorNames) {
    if (Text::EqualsIgnoringCase(name, text)) return ParseHexColor(digits);
  }
  return std::nullopt;
}

std::string Color::ToHex() const {
  // Out-of-range channels are clamped, so each takes exactly two digits: 0.5 is 127.5, rounded to
  // 128, or 80.
  const auto level = [](float channel) { return Round(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", level(r), level(g), level(b), level(a));
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

bool Rect::Contains(Vec2 point) const {
  // The far edges are outside, so a point on the border of two adjoining rectangles is in one of
  // them.
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
  return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // Raising the far corner to min keeps the size from going negative: 0 to 2 against 5 to 8 gives
  // width 0 at 5.
  return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

// A point is a box of no size, and touching counts, so the surface is inside, unlike a Rect's far
// edges.
bool Bounds::Contains(Vec3 point) const { return Overlaps({point, {}}); }

bool Bounds::Overlaps(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

void Bounds::Encapsulate(Vec3 point) { *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point)); }

}  // namespace engine
