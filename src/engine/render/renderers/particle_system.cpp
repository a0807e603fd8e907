#include "engine/render/renderers/particle_system.h"

#include <array>

#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderers/soft_dot.h"

namespace engine {
namespace {

constexpr size_t kMaxParticles = 500;
constexpr float kShortestRun = 0.01f;
/// The corners of a particle's picture, round the quad.
constexpr Vec2 kQuadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

/// Effects draw from streams of their own, so that changing one never changes a run.
struct ParticleSeeds : Service<ParticleSeeds> {
  RandomStream stream{1};
};

struct Flight {
  Vec3 offset;
  Vec3 velocity;
};

Flight Fly(Vec3 velocity, Vec3 acceleration, float drag, float time) {
  if (drag < 0.01f) return {(velocity + acceleration * (time / 2)) * time, velocity + acceleration * time};
  const Vec3 terminal = acceleration / drag;
  const float left = std::exp(-drag * time);
  return {terminal * time + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

}  // namespace

void Spread::ReadJson(const Json& json) {
  if (json.IsArray() && json.AsArray().size() != 2) throw JsonError("expected a number or [least, most]");
  min = (json.IsArray() ? json.AsArray().front() : json).AsFloat();
  max = (json.IsArray() ? json.AsArray().back() : json).AsFloat();
}

REGISTER_TYPE(ParticleSystem, Renderer);

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  using P = ParticleSystem;
  type.Fields<&P::burst, &P::rate, &P::ratePerMetre, &P::duration, &P::delay, &P::loop, &P::prewarm, &P::playOnEnable,
              &P::unscaledTime, &P::emitter, &P::radius, &P::angle, &P::box, &P::attached, &P::life, &P::speed,
              &P::gravity, &P::drag, &P::size, &P::sizeOverLife, &P::aspect, &P::stretch, &P::rotation, &P::spin,
              &P::color, &P::colorOverLife, &P::facing, &P::nearer, &P::sprite>();
  type.Methods<&P::Play, &P::Stop, &P::Clear>();
  // After the game's late frames, so that an effect played or moved in one shows in the same picture.
  type.Order(1000);
}

void ParticleSystem::OnEnable() {
  random = RandomStream(ParticleSeeds::Instance().stream.Bits());
  if (playOnEnable) Restart();
}

void ParticleSystem::OnLateFrame() {
  if (!steppedByHand) Advance(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleSystem::OnDisable() {
  emitting = false;
  particles.clear();
}

void ParticleSystem::ForEachLayer(FunctionRef<void(ParticleSystem&)> action) const {
  for (const Ref<ParticleSystem>& layer : GetComponentsInChildren<ParticleSystem>()) {
    if (layer->IsActiveAndEnabled()) action(*layer);
  }
}

void ParticleSystem::Play() {
  ForEachLayer([](ParticleSystem& layer) {
    layer.steppedByHand = false;
    if (!layer.loop || !layer.emitting || layer.particles.empty()) layer.Restart();
  });
}

void ParticleSystem::Stop() {
  ForEachLayer([](ParticleSystem& layer) { layer.emitting = false; });
}

void ParticleSystem::Clear() {
  ForEachLayer([](ParticleSystem& layer) { layer.particles.clear(); });
}

void ParticleSystem::Step(float seconds) {
  ForEachLayer([seconds](ParticleSystem& layer) {
    layer.steppedByHand = true;
    layer.Advance(seconds);
  });
}

bool ParticleSystem::IsPlaying() const {
  bool playing = false;
  ForEachLayer([&](ParticleSystem& layer) { playing |= layer.emitting || !layer.particles.empty(); });
  return playing;
}

float ParticleSystem::Length() const { return delay + (!loop && rate > 0 ? duration : 0) + life.max; }

void ParticleSystem::Restart() {
  emitting = fresh = true;
  steppedByHand = false;
  runTime = -delay;
  owedByTime = 1;
  owedByDistance = 0;
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0 || (!emitting && particles.empty())) return;
  if (fresh && prewarm) seconds += life.max;
  clock += seconds;
  if (emitting) {
    // The object is often placed only after it has been played.
    if (std::exchange(fresh, false) && ratePerMetre > 0) lastPosition = Self().Position();
    runTime += seconds;
    if (runTime > 0) EmitBetween(runTime - seconds, runTime);
  }
  std::erase_if(particles, [&](const Particle& particle) { return clock - particle.born >= particle.life; });
}

void ParticleSystem::EmitBetween(float from, float to) {
  const float run = std::max(duration, kShortestRun);
  // A burst is first seen at age 0, however long the frame was: a short flash must not be skipped.
  if (from <= 0 || (loop && to > run)) {
    for (int count = 0; count < burst; ++count) Emit(0);
  }
  const float end = loop ? to : std::min(to, run);
  if (rate > 0) {
    owedByTime = std::min<float>(owedByTime + rate * (end - std::max(from, 0.0f)), kMaxParticles);
    while (owedByTime >= 1) Emit(to - end + --owedByTime / rate);
  }
  if (ratePerMetre > 0) {
    const Vec3 back = std::exchange(lastPosition, Self().Position()) - Self().Position();
    owedByDistance = std::min<float>(owedByDistance + ratePerMetre * glm::length(back), kMaxParticles);
    while (owedByDistance >= 1) Emit(0, Normalized(back) * (--owedByDistance / ratePerMetre));
  }
  if (loop && to > run) runTime = std::max(std::fmod(to, run), kShortestRun / 100);
  if (!loop && (to >= run || (rate <= 0 && ratePerMetre <= 0))) emitting = false;
}

Ray ParticleSystem::DrawLaunch() {
  const Vec2 onDisc = random.InsideUnitCircle();
  switch (emitter) {
    case Emitter::Sphere: {
      const Vec3 inBall = random.InsideUnitSphere();
      return {inBall * radius, Normalized(inBall)};
    }
    case Emitter::Cone:
    case Emitter::Fountain: {
      const float tilt = angle * glm::length(onDisc) * kDegreesToRadians;
      const Quat axis = emitter == Emitter::Cone ? kNoRotation : Euler(-90, 0, 0);
      return {axis * Vec3(onDisc * radius, 0), axis * Vec3(Normalized(onDisc) * std::sin(tilt), std::cos(tilt))};
    }
    case Emitter::Ring: {
      const Vec3 outward = Normalized(Vec3(onDisc.x, 0, onDisc.y));
      return {outward * radius, outward};
    }
    case Emitter::Box:
      break;
  }
  return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * box, kUp};
}

void ParticleSystem::Emit(float age, Vec3 offset) {
  if (particles.size() >= kMaxParticles) return;
  const Ray launch = DrawLaunch();
  Particle& particle = particles.emplace_back(Particle{.origin = launch.origin,
                                                       .velocity = launch.direction * speed.Draw(random),
                                                       .color = color,
                                                       .born = clock - age,
                                                       .life = life.Draw(random),
                                                       .size = size.Draw(random) * sizeMultiplier,
                                                       .rotation = rotation.Draw(random),
                                                       .spin = spin.Draw(random)});
  if (attached) return;
  particle.origin = Self().TransformPoint(particle.origin) + offset;
  particle.frame = Self().Rotation();
  particle.scale = std::abs(Self().WorldScale().x);
}

void ParticleSystem::Prepare() const {
  if (sprite) sprite->GetTexture();
}

/// What all the particles of one picture share, worked out once.
struct ParticleSystem::Sight {
  Quat rotation;
  /// Turns a quad that faces the camera to lie on the ground.
  Quat lying;
  Vec3 forward, right, up;
  /// The picture's corners, in the order of the quad's.
  std::array<Vec2, 4> uvs;
};

void ParticleSystem::Draw(DrawList& list) {
  if (particles.empty()) return;
  const Sprite& picture = sprite ? *sprite : SoftDot();
  const View& view = list.GetView();
  // Finding a sprite's texture is a look-up by name.
  quads.ClearTriangles();
  quads.texture = picture.GetTexture();
  quads.clip = clip;
  const Rect uv = picture.UvOn(*quads.texture);
  const Sight sight{.rotation = view.rotation,
                    .lying = Euler(90, 0, 0),
                    .forward = view.Forward(),
                    .right = view.Right(),
                    .up = view.Up(),
                    .uvs = {Sprite::UvAt(uv, kQuadCorners[0]), Sprite::UvAt(uv, kQuadCorners[1]),
                            Sprite::UvAt(uv, kQuadCorners[2]), Sprite::UvAt(uv, kQuadCorners[3])}};
  if (!attached) {
    for (const Particle& particle : particles) AddQuad(particle, list, sight, quads);
  } else {
    const Mat4& toWorld = Self().LocalToWorld();
    const Quat rotation = Self().Rotation();
    const float scale = std::abs(Self().WorldScale().x);
    for (Particle particle : particles) {
      particle.origin = toWorld * Vec4(particle.origin, 1);
      particle.frame = rotation;
      particle.scale = scale;
      AddQuad(particle, list, sight, quads);
    }
  }
  Submit(list, quads);
}

void ParticleSystem::AddQuad(const Particle& particle, const DrawList& list, const Sight& sight, Batch& batch) const {
  const auto age = static_cast<float>(clock - particle.born);
  const Flight flight = Fly(particle.frame * particle.velocity, {0, -gravity, 0}, drag, age);
  const Vec3 center = particle.origin + (flight.offset - sight.forward * nearer) * particle.scale;
  Vec2 extent = Vec2(1, aspect) * particle.size * sizeOverLife.Evaluate(age / particle.life);
  float turn = particle.rotation + particle.spin * age;
  if (facing == Facing::Velocity) {
    const Vec2 seen(glm::dot(flight.velocity, sight.right), glm::dot(flight.velocity, sight.up));
    turn = std::atan2(seen.x, seen.y) * kRadiansToDegrees;
    extent.y += glm::length(seen) * stretch;
  }
  extent *= particle.scale;
  if (!list.Sees({center, Vec3(std::max(extent.x, extent.y))})) return;

  const Quat plane = facing == Facing::Ground ? particle.frame * sight.lying : sight.rotation;
  const Quat orientation = turn == 0 ? plane : plane * AngleAxis(-turn, kForward);
  const Color tint = particle.color * colorOverLife.Evaluate(age / particle.life);
  const Vec3 across = orientation * Vec3(extent.x, 0, 0), along = orientation * Vec3(0, extent.y, 0);
  const auto corner = [&](int index) {
    const Vec2 offset = kQuadCorners[index] - 0.5f;
    return BatchVertex{center + across * offset.x + along * offset.y, sight.uvs[index], tint};
  };
  batch.AddQuad(corner(0), corner(1), corner(2), corner(3));
}

}  // namespace engine
