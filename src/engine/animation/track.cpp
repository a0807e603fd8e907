/*
 * Reads channel names and interpolates a channel's keys over time. The constructor does the
 * preparation: it reduces constant tracks to one key, closes loops and fits slopes, so that
 * sampling only has to find the two keys around a time and blend them. Keys must come in rising
 * order of time, because sampling searches by bisection and slopes divide by the time between
 * neighbours.
 */
#include "engine/animation/track.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// How far Ease::Back shoots past its key: about a tenth of the way.
constexpr float kOvershoot = 1.7f;

Vec4 Secant(const Track::Key& from, const Track::Key& to) { return (to.value - from.value) / (to.time - from.time); }

/// The harmonic mean, level at peaks, so that the curve never passes its keys.
Vec4 MeanSlope(Vec4 in, Vec4 out) {
  Vec4 slope{};
  for (int i = 0; i < Vec4::length(); ++i) {
    // Slopes of 1 and 3 give 1.5; slopes of 2 and -1 differ in sign and leave 0.
    if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
  }
  return slope;
}

Vec4 Between(const Track::Key& from, const Track::Key& to, float t) {
  const Vec4 change = to.value - from.value;
  const float left = 1 - t;
  switch (to.ease) {
    case Ease::Linear:
      return from.value + change * t;
    case Ease::In:
      return from.value + change * (t * t);
    case Ease::Out:
      return to.value - change * (left * left * left);
    case Ease::Back:
      // At t = 0.7 the factor is 0.09 * (0.3 - 1.19), about -0.08, so the value is 8% past the
      // key; at t = 1 it is back on it.
      return to.value - change * (left * left * (left - kOvershoot * t));
    case Ease::Step:
      return from.value;
    case Ease::Flow:
      break;
  }
  // Slopes are per unit of time, so the interval's length scales them. The factor t * left makes
  // the bend vanish at both keys.
  const Vec4 bend = (from.slope * left - to.slope * t) * (t * left * (to.time - from.time));
  return from.value + change * (t * t * (3 - 2 * t)) + bend;
}

Channel::Kind ObjectKind(std::string_view suffix) {
  if (suffix == "turn") return Channel::Kind::Turn;
  if (suffix == "move") return Channel::Kind::Move;
  if (suffix == "scale") return Channel::Kind::Scale;
  if (suffix == "active") return Channel::Kind::Active;
  throw std::invalid_argument("\"" + std::string(suffix) + "\" is none of turn, move, scale and active");
}

}  // namespace

Channel Channel::Parse(std::string_view text) {
  Channel channel;
  const size_t colon = text.find(':'), dot = text.rfind('.');
  if (text.starts_with('@')) {
    channel.kind = Kind::Parameter;
    channel.member = text.substr(1);
  } else if (colon == text.npos) {
    // Without a dot, `substr` up to npos takes the whole text as the object.
    channel.kind = dot == text.npos ? Kind::Turn : ObjectKind(text.substr(dot + 1));
    channel.object = text.substr(0, dot);
  } else {
    // A dot before the colon belongs to the object. "Frame:Image.Alpha" gives object Frame,
    // component Image and member Alpha.
    const bool namesClass = dot != text.npos && dot > colon;
    channel.kind = Kind::Property;
    channel.object = text.substr(0, colon);
    if (namesClass) channel.component = text.substr(colon + 1, dot - colon - 1);
    channel.member = text.substr((namesClass ? dot : colon) + 1);
  }
  return channel;
}

Track::Track(Channel channel, std::vector<Key> source, float loopLength)
    : channel(std::move(channel)), keys(std::move(source)) {
  // An empty list passes this test too and becomes a single default key, so `keys` is never empty
  // afterwards.
  if (std::ranges::all_of(keys, [this](const Key& key) { return key.value == keys[0].value; })) keys.resize(1);
  if (keys.size() == 1) return;
  if (loopLength > 0) CloseLoop(loopLength);
  FitSlopes(loopLength > 0);
}

Vec4 Track::Sample(float time) const {
  if (time >= keys.back().time) return keys.back().value;
  // Written as a negation so that NaN also ends here instead of reaching the search.
  if (!(time > keys.front().time)) return keys.front().value;
  const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time), from = to - 1;
  return Between(*from, *to, (time - from->time) / (to->time - from->time));
}

void Track::CloseLoop(float length) {
  // Both copies are taken before either is added. In a loop of 1, keys at 0.2 and 0.8 gain
  // neighbours at 1.2 and -0.2.
  Key again = keys.front(), before = keys.back();
  again.time += length;
  before.time -= length;
  if (keys.back().time < length) keys.push_back(again);
  if (keys.front().time > 0) keys.insert(keys.begin(), before);
}

void Track::FitSlopes(bool loop) {
  const size_t last = keys.size() - 1;
  for (size_t i = 1; i < last; ++i) {
    keys[i].slope = MeanSlope(Secant(keys[i - 1], keys[i]), Secant(keys[i], keys[i + 1]));
  }
  if (loop) keys[0].slope = keys[last].slope = MeanSlope(Secant(keys[last - 1], keys[last]), Secant(keys[0], keys[1]));
}

}  // namespace engine
