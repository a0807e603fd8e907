#pragma once

#include <string>

#include "foundation/binding/binders/binder.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace presentation {

/// Fills an image.
class FillAmountBinder final : public PathBinder {
  void CreateBindings() override;
};

/// Fills a bar by sliding a picture behind a mask, with an effect that plays unless the bar is empty.
class MaskedFillAmountBinder final : public PathBinder {
 public:
  static void Describe(Type<MaskedFillAmountBinder>& type);

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value);

 private:
  void CreateBindings() override;

  Vec2 positionStart{};
  Vec2 positionEnd{};
  Ref<RectTransform> target;
  float disableFxValue = 0;
  Ref<ParticleSystem> fx;
  float fillAmount = 0;
};

/// Fills a bar by sizing its own rectangle.
class MaskFillBinder final : public Binder {
 public:
  static void Describe(Type<MaskFillBinder>& type);

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value);

 private:
  void CreateBindings() override;
  void Prepare() override;
  void Resize(float emptyLength);

  bool revert = false;
  bool isHorizontal = true;
  std::string fillAmountSourcePath;
  /// Gives the full size in place of its own rectangle.
  Ref<RectTransform> inheritTransform;
  Ref<RectTransform> rect;
  float fillAmount = 0;
  float width = 0;
  float height = 0;
};

}  // namespace presentation
