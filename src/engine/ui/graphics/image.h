#pragma once

#include "engine/render/preparable.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/sprites/sprite.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };

/// A sprite, nine-sliced when it has a border, or a plain rectangle when it never had a sprite.
class Image : public Graphic, public IContentSize, public IPreparable {
 public:
  static void Describe(Type<Image>& type);

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  /// Null leaves the image blank.
  void SetSprite(std::shared_ptr<Sprite> value);
  /// Shown in place of the sprite while it is not null.
  void SetOverrideSprite(std::shared_ptr<Sprite> value) { Change(overrideSprite, std::move(value)); }
  const std::shared_ptr<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
  void Prepare(const Preparation& preparation) const override;
  void SetPreserveAspect(bool value) { Change(preserveAspect, value); }
  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { Change(fillAmount, value > 0 ? Clamp01(value) : 0); }
  FillMethod GetFillMethod() const { return fillMethod; }
  /// A fill grows from the left, from the bottom, or clockwise from the top; reversed, the other way.
  bool ReverseFill() const { return reverseFill; }
  bool FillCenter() const { return fillCenter; }
  /// Canvas units for each unit of the sprite's border.
  float BorderScale() const { return borderScale; }

  float ContentSize(Axis axis) override;

 protected:
  void BuildMesh(MeshBuilder& mesh) override;

 private:
  Rect PictureRect();
  /// The part of the unit square that a straight fill covers.
  Rect FilledPart() const;
  Vec2 UvAt(Vec2 point) const;
  void AddSlices(MeshBuilder& mesh, Rect rect) const;
  void AddSector(MeshBuilder& mesh, Rect rect) const;

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> overrideSprite;
  bool preserveAspect = false;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool reverseFill = false;
  bool fillCenter = true;
  float borderScale = 1;
  bool blank = false;
};

}  // namespace engine
