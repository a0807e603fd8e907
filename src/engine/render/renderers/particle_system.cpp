#include "engine/render/renderers/particle_system.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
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

/// The largest size that the curve reaches, or a little more: a key's value, plus the most by which a cubic arc between
/// two keys can bulge beyond the straight line, which is a quarter of its larger end's slope away from that line.
float LargestOf(const Curve& curve) {
  const std::vector<Curve::Key>& keys = curve.Keys();
  float largest = 0;
  for (size_t index = 0; index < keys.size(); ++index) {
    const Curve::Key& key = keys[index];
    largest = std::max(largest, std::abs(key.value));
    if (index + 1 == keys.size()) break;
    const Curve::Key& next = keys[index + 1];
    const float span = next.time - key.time, rise = next.value - key.value;
    const float bend = std::max(std::abs(key.outSlope * span - rise), std::abs(next.inSlope * span - rise));
    largest = std::max(largest, std::max(std::abs(key.value), std::abs(next.value)) + bend / 4);
  }
  return largest;
}

Bounds Joined(const Bounds& a, const Bounds& b) {
  return Bounds::FromCorners(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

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

ParticleSystem::Placement ParticleSystem::Placement::Of(const SceneObject& object) {
  return {.toWorld = object.LocalToWorld(), .rotation = object.Rotation(), .scale = std::abs(object.WorldScale().x)};
}

ParticleSystem::ParticleSystem() { WatchPose(); }

void ParticleSystem::OnEnable() {
  random = RandomStream(ParticleSeeds::Instance().stream.Bits());
  if (playOnEnable) Restart();
}

void ParticleSystem::OnLateFrame() {
  if (steppedByHand) return;
  const double now = ClockReading();
  const float seconds = wokenTo < now ? (unscaledTime ? Time::UnscaledDelta() : Time::Delta()) : 0;
  const bool wasSeen = std::exchange(seen, false);
  if (!asleep && !wasSeen && CanSleep()) {
    FallAsleep(Placement::Of(Self()), now - seconds);
    return PauseFrames();
  }
  if (asleep && !HasMoved()) {
    // Called back by a move that changes nothing of its births; what an attached one would draw follows its object.
    if (attached) WaitForSight(DrawnBounds());
    return PauseFrames();
  }
  if (asleep) Wake(now - seconds);
  Advance(seconds);
}

void ParticleSystem::OnDisable() {
  emitting = asleep = seen = false;
  particles.clear();
}

// Only a sleeper has to know at once, since it has no frames in which to look.
void ParticleSystem::OnPoseChanged() {
  if (asleep) ResumeFrames();
}

void ParticleSystem::ForEachLayer(FunctionRef<void(ParticleSystem&)> action) const {
  for (const Ref<ParticleSystem>& layer : GetComponentsInChildren<ParticleSystem>()) {
    if (layer->IsActiveAndEnabled()) action(*layer);
  }
}

void ParticleSystem::Play() {
  ForEachLayer([](ParticleSystem& layer) {
    if (layer.asleep) layer.Wake();
    layer.steppedByHand = false;
    if (!layer.loop || !layer.emitting || layer.particles.empty()) layer.Restart();
  });
}

void ParticleSystem::Stop() {
  ForEachLayer([](ParticleSystem& layer) {
    if (layer.asleep) layer.Wake();
    layer.emitting = false;
  });
}

void ParticleSystem::Clear() {
  ForEachLayer([](ParticleSystem& layer) {
    if (layer.asleep) layer.Wake();
    layer.particles.clear();
  });
}

void ParticleSystem::Step(float seconds) {
  ForEachLayer([seconds](ParticleSystem& layer) {
    if (layer.asleep) layer.Wake();
    layer.steppedByHand = true;
    layer.Advance(seconds);
  });
}

bool ParticleSystem::IsPlaying() const {
  bool playing = false;
  ForEachLayer([&](ParticleSystem& layer) { playing |= layer.emitting || !layer.particles.empty(); });
  return playing;
}

int ParticleSystem::ParticleCount() {
  if (asleep) Wake();
  return static_cast<int>(particles.size());
}

void ParticleSystem::SetStartSizeMultiplier(float value) {
  if (asleep) Wake();
  sizeMultiplier = value;
}

void ParticleSystem::SetStartColor(Color value) {
  if (asleep) Wake();
  color = value;
}

float ParticleSystem::Length() const { return delay + (!loop && rate > 0 ? duration : 0) + life.max; }

void ParticleSystem::Restart() {
  emitting = fresh = true;
  steppedByHand = false;
  runTime = -delay;
  owedByTime = 1;
  owedByDistance = 0;
  reach = FurthestReach();
}

void ParticleSystem::Advance(float seconds, const Placement* from) {
  if (seconds <= 0 || (!emitting && particles.empty())) return;
  if (fresh && prewarm) seconds += life.max;
  clock += seconds;
  if (emitting) {
    std::optional<Placement> now;
    const auto placement = [&]() -> const Placement& {
      return from ? *from : now ? *now : now.emplace(Placement::Of(Self()));
    };
    // The object is often placed only after it has been played.
    if (std::exchange(fresh, false) && ratePerMetre > 0) lastPosition = placement().toWorld[3];
    runTime += seconds;
    if (runTime > 0) EmitBetween(runTime - seconds, runTime, placement);
  }
  Survey();
}

void ParticleSystem::EmitBetween(float from, float to, FunctionRef<const Placement&()> placement) {
  const float run = std::max(duration, kShortestRun);
  // A burst is first seen at age 0, however long the frame was: a short flash must not be skipped.
  if (from <= 0 || (loop && to > run)) {
    for (int count = 0; count < burst; ++count) Emit(0, placement());
  }
  const float end = loop ? to : std::min(to, run);
  if (rate > 0) {
    // Of a long step, as after a sleep, only the births of the last lifetime live to be seen.
    const float start = std::max({from, 0.0f, end - life.max});
    owedByTime = std::min<float>(owedByTime + rate * (end - start), kMaxParticles);
    while (owedByTime >= 1) Emit(to - end + --owedByTime / rate, placement());
  }
  if (ratePerMetre > 0) {
    const Vec3 here = placement().toWorld[3];
    const Vec3 back = std::exchange(lastPosition, here) - here;
    owedByDistance = std::min<float>(owedByDistance + ratePerMetre * glm::length(back), kMaxParticles);
    while (owedByDistance >= 1) Emit(0, placement(), Normalized(back) * (--owedByDistance / ratePerMetre));
  }
  if (loop && to > run) runTime = std::max(std::fmod(to, run), kShortestRun / 100);
  if (!loop && (to >= run || (rate <= 0 && ratePerMetre <= 0))) emitting = false;
}

void ParticleSystem::Survey() {
  std::erase_if(particles, [&](const Particle& particle) { return clock - particle.born >= particle.life; });
  largestSize = largestScale = 0;
  if (particles.empty()) return;
  Vec3 lowest = particles.front().origin, highest = lowest;
  for (const Particle& particle : particles) {
    lowest = glm::min(lowest, particle.origin);
    highest = glm::max(highest, particle.origin);
    largestSize = std::max(largestSize, particle.size);
    largestScale = std::max(largestScale, particle.scale);
  }
  origins = Bounds::FromCorners(lowest, highest);
}

bool ParticleSystem::CanSleep() const { return loop && emitting && burst == 0 && !steppedByHand; }

void ParticleSystem::FallAsleep(const Placement& placement, double from) {
  asleep = true;
  sleepsFrom = from;
  sleptAt = placement;
  // A sleeper that is not attached draws where it fell asleep until it wakes; the box of an earlier sleep is gone.
  asleepBounds.reset();
  if (!attached) asleepBounds = DrawnBounds();
  WaitForSight(DrawnBounds());
}

bool ParticleSystem::HasMoved() const {
  // Attached particles are born and fly in the object's space, wherever it is.
  if (attached && ratePerMetre <= 0) return false;
  return Self().LocalToWorld() != sleptAt.toWorld;
}

double ParticleSystem::ClockReading() const {
  return unscaledTime ? Clock::Instance().unscaled : Clock::Instance().game;
}

void ParticleSystem::Wake() { Wake(ClockReading()); }

void ParticleSystem::Wake(double until) {
  asleep = false;
  StopWaiting();
  ResumeFrames();
  wokenTo = until;
  Advance(static_cast<float>(until - sleepsFrom), &sleptAt);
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

void ParticleSystem::Emit(float age, const Placement& placement, Vec3 offset) {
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
  particle.origin = Vec3(placement.toWorld * Vec4(particle.origin, 1)) + offset;
  particle.frame = placement.rotation;
  particle.velocity = particle.frame * particle.velocity;
  particle.scale = placement.scale;
}

void ParticleSystem::Prepare(const Preparation& preparation) const {
  preparation.use((sprite ? *sprite : SoftDot()).GetTexture());
}

/// What all the particles of one picture share, worked out once.
struct ParticleSystem::Sight {
  /// Turns a quad that faces the camera to lie on the ground.
  Quat lying;
  /// `nearer` metres toward the camera.
  Vec3 closer;
  Vec3 right, up;
  /// The picture's corners, in the order of the quad's.
  std::array<Vec2, 4> uvs;
  /// The sides of the view that the system's box reaches beyond, the only ones that a quad within it can.
  Frustum::Sides sides = 0;
};

ParticleSystem::Reach ParticleSystem::FurthestReach() const {
  const float longest = std::max(std::abs(life.min), std::abs(life.max));
  const float fastest = std::max(std::abs(speed.min), std::abs(speed.max));
  // Drag or none, a particle's speed grows by no more than gravity's pull.
  const float fastestEver = fastest + std::abs(gravity) * longest;
  const float flight = (fastest + fastestEver) / 2 * longest;
  const float stretched = facing == Facing::Velocity ? std::abs(stretch) * fastestEver / 2 : 0;
  // Half the diagonal of a turned quad is less than half the sum of its sides.
  return {.metres = flight + std::abs(nearer) + stretched,
          .sizes = LargestOf(sizeOverLife) * (1 + std::abs(aspect)) / 2};
}

Bounds ParticleSystem::DrawnBounds() const {
  if (asleep && asleepBounds) return *asleepBounds;
  Bounds drawn = origins;
  float largest = largestSize, scale = largestScale;
  if (asleep) {
    // Those that waking would bring are born within the emitter, where it slept.
    const Bounds region{{}, emitter == Emitter::Box ? glm::abs(box) / 2.0f : Vec3(std::abs(radius))};
    const Bounds born = attached ? region : Transformed(region, sleptAt.toWorld);
    drawn = particles.empty() ? born : Joined(drawn, born);
    largest = std::max({largest, std::abs(size.min * sizeMultiplier), std::abs(size.max * sizeMultiplier)});
    scale = std::max(scale, sleptAt.scale);
  }
  if (attached) {
    drawn = Transformed(drawn, Self().LocalToWorld());
    scale = std::abs(Self().WorldScale().x);
  }
  drawn.extents += scale * (reach.metres + reach.sizes * largest);
  return drawn;
}

void ParticleSystem::Draw(DrawList& list) {
  if (particles.empty() && !asleep) return;
  // A sleeper's box holds what waking brings too.
  const Bounds drawn = DrawnBounds();
  if (!list.Sees(drawn)) return;
  seen = true;
  if (asleep) Wake();
  if (particles.empty()) return;
  const Sprite& picture = sprite ? *sprite : SoftDot();
  const std::shared_ptr<const Texture>& texture = picture.GetTexture();
  const View& view = list.GetView();
  const Rect uv = picture.UvOn(*texture);
  const Sight sight{.lying = facing == Facing::Ground ? Euler(90, 0, 0) : kNoRotation,
                    .closer = -view.Forward() * nearer,
                    .right = view.Right(),
                    .up = view.Up(),
                    .uvs = {Sprite::UvAt(uv, kQuadCorners[0]), Sprite::UvAt(uv, kQuadCorners[1]),
                            Sprite::UvAt(uv, kQuadCorners[2]), Sprite::UvAt(uv, kQuadCorners[3])},
                    .sides = list.GetFrustum().Crossed(drawn)};
  list.BeginQuads(texture, SharedMaterial(), OwnValues(), clip, sortingOrder, particles.size());
  if (!attached) {
    for (const Particle& particle : particles) AddQuad(particle, list, sight);
  } else {
    const Mat4& toWorld = Self().LocalToWorld();
    const Quat rotation = Self().Rotation();
    const float scale = std::abs(Self().WorldScale().x);
    for (Particle particle : particles) {
      particle.origin = toWorld * Vec4(particle.origin, 1);
      particle.frame = rotation;
      particle.velocity = rotation * particle.velocity;
      particle.scale = scale;
      AddQuad(particle, list, sight);
    }
  }
  list.EndQuads();
}

void ParticleSystem::AddQuad(const Particle& particle, DrawList& list, const Sight& sight) const {
  const auto age = static_cast<float>(clock - particle.born);
  const Flight flight = Fly(particle.velocity, {0, -gravity, 0}, drag, age);
  const Vec3 center = particle.origin + (flight.offset + sight.closer) * particle.scale;
  Vec2 extent = Vec2(1, aspect) * particle.size * sizeOverLife.Evaluate(age / particle.life);
  float turn = particle.rotation + particle.spin * age;
  if (facing == Facing::Velocity) {
    const Vec2 seen(glm::dot(flight.velocity, sight.right), glm::dot(flight.velocity, sight.up));
    turn = std::atan2(seen.x, seen.y) * kRadiansToDegrees;
    extent.y += glm::length(seen) * stretch;
  }
  extent *= particle.scale;
  if (sight.sides != 0 && !list.GetFrustum().Sees({center, Vec3(std::max(extent.x, extent.y))}, sight.sides)) return;

  // The quad's sides, turned within its plane.
  Vec3 right = sight.right, up = sight.up;
  if (facing == Facing::Ground) {
    const Quat plane = particle.frame * sight.lying;
    right = plane * kRight;
    up = plane * kUp;
  }
  const float radians = -turn * kDegreesToRadians;
  const float cosine = turn == 0 ? 1 : std::cos(radians), sine = turn == 0 ? 0 : std::sin(radians);
  const Vec3 across = (right * cosine + up * sine) * extent.x, along = (up * cosine - right * sine) * extent.y;
  const Color tint =
      colorOverLife.IsEmpty() ? particle.color : particle.color * colorOverLife.Evaluate(age / particle.life);
  // The corners lie half of each side from the centre, round the quad as kQuadCorners go.
  const Vec3 halfAcross = across * 0.5f, halfAlong = along * 0.5f;
  const Vec3 low = center - halfAcross, high = center + halfAcross;
  list.AddQuad({low - halfAlong, sight.uvs[0], tint}, {low + halfAlong, sight.uvs[1], tint},
               {high + halfAlong, sight.uvs[2], tint}, {high - halfAlong, sight.uvs[3], tint});
}

}  // namespace engine
