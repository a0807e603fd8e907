#pragma once

#include "engine/render/preparable.h"
#include "engine/render/renderers/renderer.h"

namespace engine {

class Sprite;

/// Shows a sprite in the world, centred on its object and in the object's x-y plane.
class SpriteRenderer : public Renderer, public IPreparable {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  void Draw(DrawList& list) override;
  void Prepare(const Preparation& preparation) const override;

 private:
  std::shared_ptr<Sprite> sprite;
  Color color;
  /// In metres. Without it a hundred of the sprite's pixels make one.
  std::optional<Vec2> size;
  /// Turns it to the camera, whatever the object's rotation.
  bool facesCamera = false;
};

}  // namespace engine
