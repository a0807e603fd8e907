#include "engine/render/drawing.h"

#include <SDL_image.h>

#include "engine/assets/content.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/device/painter.h"
#include "engine/render/drawable.h"
#include "engine/render/enabled_drawables.h"
#include "engine/render/preparable.h"
#include "engine/render/shader.h"
#include "engine/render/static_geometry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template_reach.h"
#include "engine/system/files.h"
#include "engine/system/graphics_context.h"

namespace engine {
namespace {

/// Gathers what each camera sees and has it painted.
class Studio : public Object, public Service<Studio> {
 public:
  using Drawables = std::span<const EnabledDrawables::Entry>;

  Studio() { Scenes::MainSceneChanging().Add(this, &Studio::ForgetScene); }

  const gl::Target& MakePicture();
  /// A window shows a picture every frame, and one that waits for a shader to compile is a hitch that a player sees.
  void CompileShipped();
  DrawStatistics Statistics() const { return painter ? painter->Statistics() : DrawStatistics{}; }
  bool HasPainted() const { return painter.has_value(); }
  void Prepare(std::span<const Ref<IPreparable>> parts, bool hiddenToo);
  /// What a new floor's or scene's preparing readies takes the place of what the last one readied.
  void BeginReadying() { painter->BeginReadying(); }

  int qualityLevel = 1;

 private:
  /// A camera's, or without a mask the overlay's. One that is disabled while the picture is made reads as null in
  /// `drawables`.
  void Gather(Drawables drawables, std::optional<LayerMask> cameraMask);
  /// Asked once a picture: the overlay's pass then reads no other drawable, after painting has left the caches cold.
  void FindOverlays(Drawables drawables);
  void Draw(Drawable& drawable);
  /// Merges what is static and puts the list in order.
  void Finish();
  void PaintCamera(const Ref<Camera>& camera, Drawables drawables);
  void PaintOverlay(Vec2 screenSize, Drawables drawables);
  /// Pictures can be far apart (headless, they are only taken when asked for), so what the old main scene had merged
  /// and uploaded is let go at once rather than when it has aged.
  void ForgetScene();

  std::optional<gl::Painter> painter;
  bool hasCompiled = false;
  DrawList list;
  StaticGeometry staticGeometry;
  /// For each of this picture's drawables, whether it is drawn over all cameras. Bytes, which are read without
  /// unpacking.
  std::vector<uint8_t> overlays;
  /// Where those are, for the overlay's pass.
  std::vector<uint32_t> overlaysInOrder;
};

const gl::Target& Studio::MakePicture() {
  RequireGraphicsContext();
  if (!painter) painter.emplace();
  const Vec2 screenSize = glm::max(Engine::Current().GetHost().ScreenSize(), Vec2(1));
  const Drawables drawables = EnabledDrawables::Instance().InOrder();
  FindOverlays(drawables);
  // The last picture's list lets go of its meshes first, so that the device's copies of those that are gone go too.
  list.Restart({}, nullptr);
  staticGeometry.Age();
  painter->BeginPicture(screenSize, qualityLevel > 0);
  for (const Ref<Camera>& camera : Camera::All()) Guarded(camera.Get(), [&] { PaintCamera(camera, drawables); });
  Guarded(nullptr, [&] { PaintOverlay(screenSize, drawables); });
  return painter->Picture();
}

void Studio::CompileShipped() {
  if (std::exchange(hasCompiled, true)) return;
  RequireGraphicsContext();
  if (!painter) painter.emplace();
  for (const std::string& name : Content::List("shaders", ".glsl")) {
    if (name.starts_with("include/")) continue;
    Guarded(nullptr, [&] {
      if (const std::shared_ptr<const Shader> shader = Shader::Find(name)) painter->Precompile(*shader);
    });
  }
}

void Studio::Prepare(std::span<const Ref<IPreparable>> parts, bool hiddenToo) {
  const auto upload = [&](const std::shared_ptr<const Texture>& texture) { painter->Upload(*texture); };
  const auto pack = [&](const MeshDraw& draw) { painter->Upload(draw); };
  for (const Ref<IPreparable>& part : parts) part->Prepare({.use = upload, .useMesh = pack, .hiddenToo = hiddenToo});
}

void Studio::FindOverlays(Drawables drawables) {
  overlays.resize(drawables.size());
  overlaysInOrder.clear();
  for (size_t index = 0; index < drawables.size(); ++index) {
    const EnabledDrawables::Entry& entry = drawables[index];
    overlays[index] = !entry.sightBox && entry.drawable && entry.drawable->IsOverlay();
    if (overlays[index]) overlaysInOrder.push_back(static_cast<uint32_t>(index));
  }
}

void Studio::Gather(Drawables drawables, std::optional<LayerMask> cameraMask) {
  if (!cameraMask) {
    for (const uint32_t index : overlaysInOrder) {
      if (const Ref<Drawable>& drawable = drawables[index].drawable) Draw(*drawable);
    }
    return Finish();
  }
  for (size_t index = 0; index < drawables.size(); ++index) {
    if (overlays[index]) continue;
    const EnabledDrawables::Entry& entry = drawables[index];
    // A row of waiting ones shares its layer.
    const size_t rowEnd = index + std::max<size_t>(entry.rowLength, 1) - 1;
    if (cameraMask && !cameraMask->Contains(entry.layer)) {
      index = rowEnd;
      continue;
    }
    if (entry.rowLength > 1 && !list.Sees(entry.rowBox)) {
      index = rowEnd;
      continue;
    }
    if (entry.sightBox && !list.Sees(*entry.sightBox)) continue;
    if (entry.drawable) Draw(*entry.drawable);
  }
  Finish();
}

void Studio::Draw(Drawable& drawable) {
  list.SortFrom(drawable.Self().Position());
  Guarded(&drawable, [&] { drawable.Draw(list); });
}

void Studio::Finish() {
  for (const MeshDraw& merged : staticGeometry.Merge(list.Statics(), list.GetView())) list.Add(MeshDraw(merged), 0);
  list.Finish();
}

void Studio::PaintCamera(const Ref<Camera>& camera, Drawables drawables) {
  list.Restart(camera->GetView(), camera);
  Gather(drawables, camera->CullingMask());
  painter->Paint(list, {camera->Background(), camera->Glow(), camera->Vignette(), camera->ScreenEffect()});
}

void Studio::ForgetScene() {
  staticGeometry = {};
  if (painter) painter->ForgetUploads();
}

void Studio::PaintOverlay(Vec2 screenSize, Drawables drawables) {
  list.Restart(View::Overlay(screenSize), nullptr);
  Gather(drawables, std::nullopt);
  painter->Paint(list, {});
}

}  // namespace

void Drawing::DrawToWindow() {
  Studio& studio = Studio::Instance();
  studio.CompileShipped();
  studio.MakePicture().CopyTo(0);
}

Texture Drawing::Capture() { return Studio::Instance().MakePicture().Read(); }

void Drawing::SaveScreenshot(const std::string& path) { SavePng(Capture(), path); }

DrawStatistics Drawing::Statistics() { return Studio::Instance().Statistics(); }

// Headless, pictures are taken only when asked for, and reading for them before the first would cost memory for
// nothing.
void Drawing::Prepare() {
  Studio& studio = Studio::Instance();
  if (!studio.HasPainted()) return;
  studio.BeginReadying();
  studio.Prepare(Scenes::FindComponents<IPreparable>(Inactive::Include), false);
  // What the scene makes as it plays, such as shots and blows, would otherwise be read in the middle of a fight.
  for (const Ref<SceneObject>& made : TemplatesReached(Scenes::FindComponents<Component>(Inactive::Include))) {
    studio.Prepare(made->GetComponentsInChildren<IPreparable>(Inactive::Include), false);
  }
}

void Drawing::Prepare(SceneObject& shownSoon) {
  if (!Studio::Instance().HasPainted()) return;
  Studio::Instance().Prepare(shownSoon.GetComponentsInChildren<IPreparable>(Inactive::Include), true);
}

int Drawing::QualityLevel() { return Studio::Instance().qualityLevel; }

void Drawing::SetQualityLevel(int level) { Studio::Instance().qualityLevel = level; }

void SavePng(const Texture& picture, const std::string& path) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.Pixels().data()), picture.Width(), picture.Height(),
                                         32, picture.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw FileError(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
  }
}

}  // namespace engine
