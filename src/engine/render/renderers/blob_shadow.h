#pragma once

#include "engine/render/drawable.h"

namespace engine {

/// The soft shadow that ties its object to the floor. It fades as the object rises.
class BlobShadow : public Drawable {
 public:
  static void Describe(Type<BlobShadow>& type);

  BlobShadow();
  void Draw(DrawList& list) override;

 private:
  float radius = 0.5f;
  float opacity = 0.7f;
};

}  // namespace engine
