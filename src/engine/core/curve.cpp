/*
 * Reads curves and gradients from JSON, writes them back and works out their value at a given
 * time. Both types keep their keys in order of time: the constructors sort them, and a curve read
 * from a list refuses keys that go back. Both Evaluate methods rely on that order to find, by
 * binary search, the first key after the given time, which they blend with the key before it.
 */
#include "engine/core/curve.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/json.h"

namespace engine {
namespace {

// The numbers of a key are time, value, inSlope and outSlope. "overshoot" leaves its first key so
// steeply that it passes its end value on the way: halfway it is already at 1.0875.
Curve NamedCurve(std::string_view name) {
  if (name == "linear") return Curve::Linear();
  if (name == "easeIn") return Curve({{0, 0, 0, 0}, {1, 1, 2, 2}});
  if (name == "easeOut") return Curve({{0, 0, 2, 2}, {1, 1, 0, 0}});
  if (name == "easeInOut") return Curve::EaseInOut();
  if (name == "overshoot") return Curve({{0, 0, 4.7f, 4.7f}, {1, 1, 0, 0}});
  if (name == "fadeOut") return Curve::Linear(0, 1, 1, 0);
  if (name == "arc") return Curve({{0, 0, 4, 4}, {1, 0, -4, -4}});
  throw JsonError(fmt::format("no curve is named \"{}\"", name));
}

// Keys at the same time are allowed and make a step, which has no slope to divide out; 0 stands in
// for it.
float Slope(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

Curve::Key ReadCurveKey(const Json::Array& numbers) {
  if (numbers.size() < 2 || numbers.size() > 4) throw JsonError("a curve key has two to four numbers");
  Curve::Key key{numbers[0].AsFloat(), numbers[1].AsFloat()};
  if (numbers.size() > 2) {
    key.inSlope = numbers[2].AsFloat();
    // With three numbers the last one is also the third, so a single slope serves both sides of
    // the key.
    key.outSlope = numbers.back().AsFloat();
  }
  return key;
}

std::vector<Curve::Key> ReadCurveKeys(const Json::Array& items) {
  std::vector<Curve::Key> keys;
  for (const Json& item : items) keys.push_back(ReadCurveKey(item.AsArray()));
  // The count of numbers has to be looked up in the JSON again, because a read key no longer tells
  // a missing slope from a slope of 0.
  const auto lacksSlopes = [&](size_t index) { return items[index].AsArray().size() == 2; };
  for (size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].time < keys[i - 1].time) throw JsonError("the keys of a curve go forward in time");
    // Each side of a key is filled in on its own, so a key without slopes can have a straight line
    // before it and a bent one after it. From [0, 0] to [1, 2] both facing slopes become 2. The
    // outer slopes of the first and last key stay 0, and Evaluate never reads them.
    if (lacksSlopes(i - 1)) keys[i - 1].outSlope = Slope(keys[i - 1], keys[i]);
    if (lacksSlopes(i)) keys[i].inSlope = Slope(keys[i - 1], keys[i]);
  }
  return keys;
}

Color ReadColor(const Json& json) {
  if (const std::optional<Color> color = Color::Parse(json.AsText())) return *color;
  throw JsonError(fmt::format("\"{}\" is no colour", json.AsText()));
}

Gradient::Key ReadGradientKey(const Json& json, float evenTime) {
  if (json.IsText()) return {evenTime, ReadColor(json)};
  if (json.AsArray().size() != 2) throw JsonError("a gradient key is a colour or [time, colour]");
  return {json.AsArray()[0].AsFloat(), ReadColor(json.AsArray()[1])};
}

}  // namespace

// The sort is stable, so keys at one time keep their given order and the last of them holds from
// that instant on. `this->` is needed because the plain name means the parameter, which has been
// moved from.
Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) { std::ranges::stable_sort(this->keys, {}, &Key::time); }

Curve Curve::Constant(float value) { return Curve(std::vector{Key{0, value}}); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = Slope({startTime, startValue}, {endTime, endValue});
  return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  // Slopes left at 0 make the curve start and end level.
  return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // The key found lies strictly after `time` and the one before it at or before `time`, so the
  // span below is above zero even where keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key &from = next[-1], &to = *next;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rise = to.value - from.value;
  // The bend is what the slopes add to the straight line, and the factor t * (1 - t) makes it
  // vanish at both keys. For "easeIn" at 0.5 the rise is 1 and the slopes are 0 and 2, so bend is
  // 0.5 * -1 - 0.5 * 1 = -1 and the value 0.5 + 0.25 * -1 = 0.25.
  const float bend = (1 - t) * (from.outSlope * span - rise) - t * (to.inSlope * span - rise);
  return from.value + t * rise + t * (1 - t) * bend;
}

void Curve::ReadJson(const Json& json) {
  if (json.IsNumber()) {
    *this = Constant(json.AsFloat());
  } else if (json.IsText()) {
    *this = NamedCurve(json.AsText());
  } else {
    keys = ReadCurveKeys(json.AsArray());
  }
}

Json Curve::WriteJson() const {
  Json::Array items;
  // All four numbers are written, even for a curve that was read from a name or a single number,
  // so the slopes come back as they were.
  for (const Key& key : keys) items.emplace_back(Json::Array{key.time, key.value, key.inSlope, key.outSlope});
  return items;
}

Gradient::Gradient(std::vector<Key> keys) : keys(std::move(keys)) {
  std::ranges::stable_sort(this->keys, {}, &Key::time);
}

Gradient Gradient::Between(Color from, Color to) { return Gradient({Key{0, from}, Key{1, to}}); }

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return kWhite;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().color;
  if (next == keys.end()) return keys.back().color;
  // Between two keys the share lies in [0, 1) already: a clamp would change nothing, and this is worked out for every
  // particle of every picture.
  const Key& from = next[-1];
  const float t = (time - from.time) / (next->time - from.time);
  const Color a = from.color, b = next->color;
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
          LerpUnclamped(a.a, b.a, t)};
}

void Gradient::ReadJson(const Json& json) {
  // One colour is treated as a list of one, and its single key then holds at all times.
  const Json::Array items = json.IsText() ? Json::Array(1, json) : json.AsArray();
  const float lastIndex = static_cast<float>(items.size()) - 1;
  std::vector<Key> read;
  for (const Json& item : items) {
    // The number of keys read so far is the index of this item, so three plain colours land at 0,
    // 0.5 and 1. Items with their own time ignore it, and the constructor sorts the mixture.
    read.push_back(ReadGradientKey(item, InverseLerp(0, lastIndex, static_cast<float>(read.size()))));
  }
  *this = Gradient(std::move(read));
}

Json Gradient::WriteJson() const {
  Json::Array items;
  for (const Key& key : keys) items.emplace_back(Json::Array{key.time, key.color.ToHex()});
  return items;
}

}  // namespace engine
