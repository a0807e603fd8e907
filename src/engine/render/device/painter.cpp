/*
 * Paints a picture as a stack of layers. BeginPicture must come first, since it makes the targets;
 * each Paint then adds a layer, and Picture gives the result. The picture moves between targets:
 * layers with solids go to the multisampled one at full quality, while screen passes read one of
 * the plain pair and write the other, and `inSmooth` and `current` tell where it lies. Readers get
 * it through Picture, which first resolves the multisampled target. What the shadow pass learns of
 * a solid stays in `learned` for the pass that draws it.
 */
#include "engine/render/device/painter.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/time.h"
#include "engine/render/material.h"

namespace engine::gl {
namespace {

/// The glow is worked out at this height whatever the screen's, so that halos keep their share of the picture.
constexpr int kGlowHeight = 180;
/// In texels of the glow; each spread blurs across and then up.
constexpr float kBlurSpreads[] = {1.0f, 2.5f};
constexpr float kFarthestFloor = 60;
/// The shadow map reaches this far toward and away from the light, and covers things up to this high.
constexpr float kShadowDepth = 40;
constexpr float kShadowedHeight = 3;

// Keeps the screen's shape: 1920 x 1080 gives 320 x 180. A very narrow screen still gets one texel
// of width.
glm::ivec2 GlowSize(glm::ivec2 screen) { return {std::max(1, screen.x * kGlowHeight / screen.y), kGlowHeight}; }

// From a height of 10, a ray falling 0.5 per unit meets the floor after 20. One falling 0.1 would
// need 100 and stops at 60, as does a level or rising ray, so the point may then lie above the
// floor.
Vec3 FloorAt(const View& view, Vec2 viewportPoint) {
  const Ray ray = view.RayThrough(viewportPoint);
  return ray.At(ray.direction.y < 0 ? Clamp(-ray.origin.y / ray.direction.y, 0, kFarthestFloor) : kFarthestFloor);
}

/// Shaders light in a space where amounts add up; squaring is close enough to the screen's curve.
Vec4 Linear(Color color, float w) { return {color.r * color.r, color.g * color.g, color.b * color.b, w}; }

// `toKey.w` and `sizes.w` stay 0 here; PaintShadows puts the shadows' strength and texel size
// there, so a layer that skips it carries a strength of 0.
Pass MakePass(const View& view, const Atmosphere& air, Vec2 screenSize) {
  const Vec3 middle = FloorAt(view, Vec2(0.5f));
  return {.worldToClip = view.worldToClip,
          .viewForward = {view.Forward(), Time::Game()},
          .toKey = {-Normalized(air.keyDirection), 0},
          .keyColor = Linear(air.keyColor, air.creatureBoost),
          .skyColor = Linear(air.skyColor, 0),
          .groundColor = Linear(air.groundColor, air.contactShade),
          .rimColor = Linear(air.rimColor, 0),
          .fogColor = air.fogColor.ToVec4(),
          .fogCircle = {middle.x, middle.z, air.fogRange},
          .sizes = {screenSize, air.fogDepth, 0}};
}

/// The key light's view of the floor that `view` sees. It moves by whole texels and grows by whole metres, or shadow
/// edges would crawl as the camera moves.
View KeyLightView(const View& view, Vec3 keyDirection, int texels, float& texelSize) {
  const Vec3 middle = FloorAt(view, Vec2(0.5f));
  float radius = 0;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    radius = std::max(radius, glm::distance(middle, FloorAt(view, corner)));
  }
  // With a farthest corner at 10.2, this gives ceil(11.7) = 12, and 1536 texels across 24 metres
  // are 0.015625 each. Small changes in the view thus mostly leave the texel size alone, on which
  // the rounding of the centre depends.
  radius = std::ceil(radius + kShadowedHeight / 2);
  texelSize = 2 * radius / texels;
  const Quat toLight = glm::inverse(LookRotation(keyDirection));
  const Vec3 center = glm::round(toLight * middle / texelSize) * texelSize;
  const Vec3 reach(radius, radius, kShadowDepth), min = center - reach, max = center + reach;
  return {.worldToClip = glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * glm::mat4_cast(toLight)};
}

// The draw's own value wins over the material's, so a draw can turn off its material's outline
// with 0.
bool HasOutline(const MeshDraw& draw, ShaderValues::NameId outline) {
  const std::optional<Vec4> own = draw.values ? draw.values->FindVector(outline) : std::nullopt;
  return (own ? *own : draw.material->GetVector(outline)).x > 0;
}

}  // namespace

Painter::Targets::Targets(glm::ivec2 size)
    : plain{{Target::Kind::Deep, size}, {Target::Kind::Deep, size}},
      glow{{Target::Kind::Flat, GlowSize(size)}, {Target::Kind::Flat, GlowSize(size)}} {}

void Painter::BeginPicture(glm::ivec2 size, bool full) {
  if (!targets || targets->plain[0].Size() != size) targets.emplace(size);
  fullQuality = full;
  inSmooth = false;
  blank = true;
  device.BeginPicture();
}

void Painter::Paint(const DrawList& list, const Layer& layer) {
  const bool hasSolids = !list.Solids().empty();
  // A camera that sees nothing and adds no effect leaves the picture as it is, and clearing its depth would cost a pass
  // over the whole screen.
  const bool seesNothing = !hasSolids && list.ShadowVolumes().empty() && list.BlendedItems().empty();
  const bool changesNothing = !layer.background && layer.glow <= 0 && layer.vignette <= 0 && !layer.screenEffect;
  // The first layer of a picture goes on even when it adds nothing, because the targets still hold
  // what was painted before.
  if (seesNothing && changesNothing && !blank) return;
  Pass pass = MakePass(list.GetView(), list.GetAtmosphere(), targets->plain[0].Size());
  learned.assign(list.Solids().size(), {});
  // This comes before the pass begins below, since it begins a pass of its own from the light and
  // fills in the shadow values of `pass`.
  if (fullQuality && hasSolids && list.GetAtmosphere().shadowStrength > 0) PaintShadows(list, pass);
  BindImage(kShadowUnit, shadowMap.Picture());
  device.BeginPass(pass);

  const std::optional<Color> background = layer.background ? layer.background
                                          : blank          ? std::optional(kBlack)
                                                           : std::nullopt;
  BindCanvas(fullQuality && hasSolids, !background);
  device.Clear(background);
  blank = false;
  PaintContents(list);
  if (layer.glow > 0 || layer.vignette > 0) PaintGlow(layer);
  if (layer.screenEffect) Filter(*layer.screenEffect);
}

// The flag is cleared as it is read, so the samples are resolved once, and further calls return
// the same plain target until BindCanvas goes back to the multisampled one.
const Target& Painter::Picture() {
  if (std::exchange(inSmooth, false)) targets->smooth->CopyTo(targets->plain[current]);
  return targets->plain[current];
}

void Painter::PaintShadows(const DrawList& list, Pass& pass) {
  const Atmosphere& air = list.GetAtmosphere();
  const View light = KeyLightView(list.GetView(), air.keyDirection, shadowMap.Size().x, pass.sizes.w);
  pass.worldToShadow = light.worldToClip;
  pass.toKey.w = air.shadowStrength;
  device.BeginPass({.worldToClip = light.worldToClip});
  // The shadow map must not be bound for reading while it is drawn into: OpenGL leaves the result
  // of such a loop undefined.
  BindImage(kShadowUnit, 0);
  shadowMap.Bind();
  device.Clear(std::nullopt);
  const std::span<const MeshDraw> solids = list.Solids();
  for (size_t index = 0; index < solids.size(); ++index) {
    const MeshDraw& draw = solids[index];
    const Bounds withShadow{draw.bounds.center, draw.bounds.extents + kShadowedHeight / 2};
    const bool casts = draw.castsShadow && draw.castingIndices != 0;
    // A solid without a shadow is left before the test of sight, so its `farFromSight` stays false
    // and PaintContents tests its bounds itself.
    if (!casts) continue;
    if (list.Sees(withShadow)) {
      device.DrawShadow(draw, IsOutlined(index, draw));
    } else {
      learned[index].farFromSight = true;
    }
  }
}

void Painter::Upload(const MeshDraw& draw) { device.Upload(*draw.mesh, HasOutline(draw, outline)); }

bool Painter::IsOutlined(size_t solid, const MeshDraw& draw) {
  Outlined& outlined = learned[solid].outlined;
  if (outlined == Outlined::Unknown) outlined = HasOutline(draw, outline) ? Outlined::Yes : Outlined::No;
  return outlined == Outlined::Yes;
}

void Painter::BindCanvas(bool wantsSmoothEdges, bool keepsPicture) {
  if (!wantsSmoothEdges) return Picture().Bind();
  const Target& plain = targets->plain[current];
  if (!targets->smooth) targets->smooth.emplace(Target::Kind::Smooth, plain.Size());
  // A draw carries the picture over, as ES 3 cannot blit into a multisampled framebuffer. It is
  // skipped when a background will cover everything or the picture is there already.
  if (keepsPicture && !inSmooth) device.DrawScreen(*Material::Default("Hidden/Copy"), plain, *targets->smooth);
  targets->smooth->Bind();
  inSmooth = true;
}

void Painter::PaintContents(const DrawList& list) {
  device.SetLights(list.Lights());
  const std::span<const MeshDraw> solids = list.Solids();
  for (size_t index = 0; index < solids.size(); ++index) {
    const MeshDraw& draw = solids[index];
    if (learned[index].farFromSight || !list.Sees(draw.bounds)) continue;
    const bool isOutlined = IsOutlined(index, draw);
    device.DrawMesh(draw, isOutlined);
    if (isOutlined) device.DrawOutline(draw);
  }
  if (!list.ShadowVolumes().empty()) {
    device.DrawShadowVolumes(list.ShadowVolumes(), *Material::Default("Hidden/VolumeShade"));
  }
  device.Stream(list);
  // Meshes and runs are drawn in the one order that the list gives, as blending depends on what
  // already lies beneath.
  for (const DrawList::Blended& item : list.BlendedItems()) {
    item.mesh ? device.DrawMesh(list.BlendedMeshes()[*item.mesh]) : device.DrawRun(item);
  }
}

Painter::Glow::Glow()
    : source(Material::Default("Hidden/GlowSource")),
      blurs{Material("Hidden/Blur"), Material("Hidden/Blur"), Material("Hidden/Blur"), Material("Hidden/Blur")},
      finish("Hidden/Finish") {}

void Painter::PaintGlow(const Layer& layer) {
  const auto& [front, back] = targets->glow;
  if (!glow) glow.emplace();
  // `front` may still be bound here from the last glow, and it is about to be drawn into.
  BindImage(kGlowUnit, 0);
  device.DrawScreen(*glow->source, Picture(), front);
  // Each round goes from `front` to `back` and returns, so the result ends in `front` whatever the
  // number of spreads. Steps are shares of the picture: a spread of 2.5 over 320 texels is
  // 0.0078125.
  for (size_t pass = 0; pass < std::size(kBlurSpreads); ++pass) {
    const float spread = kBlurSpreads[pass];
    Material& across = glow->blurs[2 * pass];
    Material& up = glow->blurs[2 * pass + 1];
    across.SetVector(glow->step, {spread / front.Size().x, 0, 0, 0});
    device.DrawScreen(across, front, back);
    up.SetVector(glow->step, {0, spread / front.Size().y, 0, 0});
    device.DrawScreen(up, back, front);
  }
  glow->finish.SetFloat(glow->strength, layer.glow);
  glow->finish.SetFloat(glow->vignette, layer.vignette);
  BindImage(kGlowUnit, front.Picture());
  Filter(glow->finish);
}

// With `current` at 0 this reads plain[0], writes plain[1] and makes `current` 1. A pass cannot
// write the target it reads, hence the pair.
void Painter::Filter(const Material& material) {
  device.DrawScreen(material, Picture(), targets->plain[1 - current]);
  current = 1 - current;
}

}  // namespace engine::gl
