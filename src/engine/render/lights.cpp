/*
 * Hands lighting to the draw list: an atmosphere as it is, and point lights as pools whose
 * strength is worked out at each draw. A point light found at the same place by two draws in a row
 * starts to wait for its pool to be seen, until its pose changes or it is enabled anew.
 */
#include "engine/render/lights.h"

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// In -1..1. The phase comes from the place, so that no two torches waver together.
float Waver(Vec3 place) {
  // Flooring keeps the phase steady while a light moves within one unit cell. At (2.5, 1, 3.2) it
  // runs 2 * 1.7 + 3 * 2.3 = 10.3 seconds ahead.
  const float time = Time::Game() + glm::dot(glm::floor(place), Vec3(1.7f, 0, 2.3f));
  return 0.5f * std::sin(time * 7.3f) + 0.3f * std::sin(time * 12.7f) + 0.2f * std::sin(time * 23.1f);
}

}  // namespace

void Atmosphere::Describe(Type<Atmosphere>& type) {
  type.Fields<&Atmosphere::keyDirection, &Atmosphere::keyColor, &Atmosphere::skyColor, &Atmosphere::groundColor,
              &Atmosphere::rimColor, &Atmosphere::creatureBoost, &Atmosphere::shadowStrength, &Atmosphere::contactShade,
              &Atmosphere::fogColor, &Atmosphere::fogRange, &Atmosphere::fogDepth>();
}

REGISTER_TYPE(Lighting, Drawable, Atmosphere);

void Lighting::Describe(Type<Lighting>&) {}

void Lighting::Draw(DrawList& list) { list.SetAtmosphere(*this); }

REGISTER_TYPE(PointLight, Drawable);

void PointLight::Describe(Type<PointLight>& type) {
  type.Fields<&PointLight::color, &PointLight::range, &PointLight::intensity, &PointLight::flicker,
              &PointLight::fadeTime>();
}

void PointLight::OnEnable() {
  RestartFade();
  waits = false;
  lastPlace.reset();
}

void PointLight::OnPoseChanged() {
  if (std::exchange(waits, false)) StopWaiting();
}

void PointLight::Draw(DrawList& list) {
  if (range <= 0) return;
  const Vec3 position = Self().Position();
  const Bounds pool{position, Vec3(range)};
  // An empty `lastPlace` equals no position, so the first draw after enabling never starts the
  // wait. This stands before the sight test so that unseen lights come to wait too.
  if (!waits && std::exchange(lastPlace, position) == position) {
    WaitForSight(pool);
    waits = true;
  }
  if (!list.Sees(pool)) return;
  const float left = 1 - InverseLerp(0, fadeTime, Time::Game() - enabledAt);
  const float strength = intensity * left * left * (1 + flicker * Waver(position));
  // A flicker above 1 can push the strength below 0, and such a light is left out.
  if (strength > 0) list.Add(LightPool{position, range, color, strength});
}

}  // namespace engine
