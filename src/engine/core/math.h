#pragma once

#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>

// Space is left-handed: +x is east and right, +y up, +z north and forward. Angles are degrees.
namespace engine {

// These start undefined, as numbers do: give every member and local a value (`Vec3 offset{};`).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Float to integer: NaN gives 0, and what does not fit gives the nearest bound.
int Truncate(double value);
int64_t Truncate64(double value);
int Floor(double value);
int Ceil(double value);
/// Takes halves to even.
int Round(double value);

/// Unlike std::clamp this takes crossed bounds; the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// A critically damped spring; `velocity` is its state between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

bool Approximately(float a, float b);
/// Vectors are equal within 0.00001.
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);
/// Bit for bit, so that a remembered result is the one that working it out again would give: -0 and 0 differ, and a
/// NaN equals itself.
bool SameBits(Vec4 a, Vec4 b);
inline bool IsZero(Vec2 v) { return Approximately(v, Vec2{}); }
inline bool IsZero(Vec3 v) { return Approximately(v, Vec3{}); }

/// Zero stays zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }
/// The vector laid onto the floor.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
/// In 0..180; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = kUp);

/// Applies z, then x, then y. Positive yaw turns +z toward +x.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }
/// The same as Euler(0, degrees, 0), bit for bit, with one turn to work out in place of three.
Quat Yaw(float degrees);
/// Each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat from, Quat to);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
/// `a * b` to the same bits, a column at a time in vector registers: about half the instructions of glm's product, for
/// what is worked out for every joint in every picture.
Mat4 Product(const Mat4& a, const Mat4& b);

/// Red, green, blue and alpha in 0..1, as they are shown (not linear). Opaque white unless told otherwise.
struct Color {
  /// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common name such as "red".
  static std::optional<Color> Parse(std::string_view text);
  /// "#RRGGBBAA".
  std::string ToHex() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Vec4 ToVec4() const { return {r, g, b, a}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;

  float r = 1, g = 1, b = 1, a = 1;
};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
Color Lerp(Color from, Color to, float t);

/// A rectangle by its lowest corner and its size.
struct Rect {
  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  /// The lower edges count as inside, the upper ones do not.
  bool Contains(Vec2 point) const;
  bool Overlaps(const Rect& other) const;
  /// Without area when the two are apart.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;

  float x = 0, y = 0, width = 0, height = 0;
};

/// A box along the world's axes.
struct Bounds {
  static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  Vec3 Size() const { return extents * 2.0f; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min(), Max()); }
  bool Contains(Vec3 point) const;
  bool Overlaps(const Bounds& other) const;
  void Encapsulate(Vec3 point);

  Vec3 center{};
  Vec3 extents{};
};

struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin{};
  Vec3 direction = kForward;
};

}  // namespace engine
