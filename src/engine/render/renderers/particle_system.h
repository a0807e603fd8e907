#pragma once

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/preparable.h"
#include "engine/render/renderers/renderer.h"

namespace engine {

class Sprite;
class DrawList;

/// A number that each particle draws anew. In content: one number, or [least, most].
struct Spread {
  float Draw(RandomStream& random) const { return random.Range(min, max); }
  void ReadJson(const Json& json);
  Json WriteJson() const { return Json::Array{min, max}; }

  float min = 0, max = min;
};

/// One layer of an effect; the systems below it are its other layers, and follow its Play, Stop, Clear and Step.
///
/// A particle's path is a formula of its age, so a frame only pays for births, and flight is worked out when drawn.
/// A steady loop that the last picture did not see sleeps, since a floor lights every room and the player sees one:
/// nothing is born until a picture sees it or a caller asks, when those particles that would be alive are born at
/// once, each at its age. A loop's living particles are all born within its last lifetime, so the picture is one that
/// it could have shown awake. It wakes when its object moves, so that nothing is born where it no longer is. Asleep, it
/// has no frames, and pictures pass over it unless they see its box.
class ParticleSystem : public Renderer, public IPreparable {
 public:
  /// Where particles are born, within `radius`, and which way they fly.
  enum class Emitter {
    /// In a ball, outward.
    Sphere,
    /// On a disc around the object's forward, within `angle` of that direction.
    Cone,
    /// The same around the object's up.
    Fountain,
    /// On the rim of a level circle, outward.
    Ring,
    /// In a `box`, upward.
    Box,
  };
  enum class Facing {
    Camera,
    /// Lies in the object's x-z plane with the picture's top forward: rings, slashes, marks.
    Ground,
    /// The picture's top leads, and speed draws it out by `stretch`.
    Velocity,
  };

  static void Describe(Type<ParticleSystem>& type);
  ParticleSystem();

  /// Starts the emission from its beginning, unless it is a loop that is running. Living particles stay.
  void Play();
  /// Ends the emission; living particles finish.
  void Stop();
  void Clear();
  /// Advances by hand. From then until the next Play, frames no longer advance it.
  void Step(float seconds);
  /// Whether it or a system below it is emitting or has living particles.
  bool IsPlaying() const;
  bool IsEmitting() const { return emitting; }
  /// Wakes it first, if it sleeps.
  int ParticleCount();
  bool LiesOnGround() const { return facing == Facing::Ground; }
  /// Seconds from Play until its last particle has died; for a loop, until the first one has.
  float Length() const;

  // These act on this layer alone. Size and colour hold for the particles that are yet to be born.
  float StartSizeMultiplier() const { return sizeMultiplier; }
  void SetStartSizeMultiplier(float value);
  Color StartColor() const { return color; }
  void SetStartColor(Color value);
  /// Empty when the colour does not change.
  const Gradient& ColorOverLife() const { return colorOverLife; }
  void SetColorOverLife(Gradient value) { colorOverLife = std::move(value); }
  /// In the world's x and y.
  void SetClipRect(std::optional<Rect> value) { clip = value; }

  void Draw(DrawList& list) override;
  void Prepare(const Preparation& preparation) const override;

 private:
  struct Particle {
    Vec3 origin{};
    Vec3 velocity{};
    Quat frame = kNoRotation;
    Color color;
    double born = 0;
    float life = 0;
    float size = 0;
    float scale = 1;
    float rotation = 0;
    float spin = 0;
  };

  /// Where the object is, as births need it; read once for all of a frame's.
  struct Placement {
    static Placement Of(const SceneObject& object);

    Mat4 toWorld{1};
    Quat rotation = kNoRotation;
    float scale = 1;
  };
  /// How far the picture of a particle can lie from its origin, at scale 1.
  struct Reach {
    float metres = 0;
    float sizes = 0;
  };
  struct Sight;

  std::string_view DefaultShader() const override { return "SpriteAdditive"; }
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void OnPoseChanged() override;

  void ForEachLayer(FunctionRef<void(ParticleSystem&)> action) const;
  void Restart();
  /// From where the object is now, unless told where it was.
  void Advance(float seconds, const Placement* from = nullptr);
  void EmitBetween(float from, float to, FunctionRef<const Placement&()> placement);
  void Emit(float age, const Placement& placement, Vec3 offset = {});
  /// A birthplace and a direction in the object's space.
  Ray DrawLaunch();
  /// Lets the dead go, and measures the living for Bounds.
  void Survey();

  /// A running loop that bursts at no start, whose living particles are therefore all born at its rate.
  bool CanSleep() const;
  /// Owes the time since `from`, a reading of its clock.
  void FallAsleep(const Placement& placement, double from);
  /// Whether it would now be born elsewhere than where it fell asleep.
  bool HasMoved() const;
  /// The reading of the clock that its frames follow, scaled or not.
  double ClockReading() const;
  /// Advances by the time that it slept up to `until`, by default now, from where it slept.
  void Wake();
  void Wake(double until);
  /// A box that holds whatever it draws now, or would draw if it woke.
  Bounds DrawnBounds() const;
  Reach FurthestReach() const;
  /// Adds the particle, unless it is out of sight.
  void AddQuad(const Particle& particle, DrawList& list, const Sight& sight) const;

  /// Particles at the start of each run.
  int burst = 0;
  /// Particles a second, for `duration` seconds.
  float rate = 0;
  /// Particles for each metre that the object moves in that time.
  float ratePerMetre = 0;
  float duration = 1;
  float delay = 0;
  bool loop = false;
  /// Starts as if it had been running for one lifetime, so that a fire is not seen to catch.
  bool prewarm = false;
  bool playOnEnable = true;
  /// For effects on screens, which go on while the game is paused.
  bool unscaledTime = false;

  Emitter emitter = Emitter::Sphere;
  float radius = 0;
  float angle = 20;
  Vec3 box{1};
  /// Whether living particles move with the object, rather than staying in the world.
  bool attached = false;

  Spread life{0.5f};
  Spread speed;
  /// Downward, in metres a second squared.
  float gravity = 0;
  /// The rate at which speed dies away; a particle flies speed / drag metres.
  float drag = 0;
  Spread size{0.3f};
  Curve sizeOverLife = Curve::Constant(1);
  /// Height over width.
  float aspect = 1;
  /// Seconds of flight that are added to the height.
  float stretch = 0.04f;
  /// Degrees, clockwise, and degrees a second.
  Spread rotation;
  Spread spin;
  Color color;
  Gradient colorOverLife;
  Facing facing = Facing::Camera;
  /// Moves what is drawn this far toward the camera, so that a flash is not cut by the body it is in.
  float nearer = 0;
  /// A soft dot when null.
  std::shared_ptr<Sprite> sprite;

  std::vector<Particle> particles;
  RandomStream random;
  std::optional<Rect> clip;
  Vec3 lastPosition{};
  double clock = 0;
  /// Seconds into the run; negative during the delay.
  float runTime = 0;
  /// The fraction of a particle that each rate is owed.
  float owedByTime = 0;
  float owedByDistance = 0;
  float sizeMultiplier = 1;
  bool emitting = false;
  bool fresh = false;
  bool steppedByHand = false;

  /// The living particles' origins, in the world or, when attached, in the object's space; and their largest size and
  /// scale.
  Bounds origins;
  float largestSize = 0;
  float largestScale = 0;
  /// Worked out at each Play from the fields, which content sets before.
  Reach reach;
  /// Whether a picture has seen it since its last late frame.
  bool seen = false;
  bool asleep = false;
  /// Readings of its clock: the time that a sleeper owes from, and how far a wake has advanced it, so that a late frame
  /// after a wake in the same frame adds nothing.
  double sleepsFrom = 0;
  double wokenTo = 0;
  Placement sleptAt;
  std::optional<Bounds> asleepBounds;
};

}  // namespace engine
