/*
 * Keeps one Image over each quad that the label lays out. OnLateFrame compares the label's layout
 * revision with the last one placed, and on a change PlaceImages gives the shown images back to
 * the pool and takes or creates one for each quad. Images out of use wait, inactive, in imagePool
 * under their sprite, so a text that changes often creates few objects.
 */
#include "presentation/widgets/emoji_effect.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"
#include "foundation/binding/converters/sprite_table.h"

namespace presentation {

REGISTER_TYPE(EmojiEffect, Component);

void EmojiEffect::Describe(Type<EmojiEffect>& type) {
  using T = EmojiEffect;
  type.Fields<&T::spriteTable, &T::pivotOffset, &T::useFontColor, &T::enableDebug>();
}

void EmojiEffect::OnStart() {
  label = GetComponent<Label>();
  if (!label) return Log::Error(this, "Target graphic is not Text");
  referenceFontSize = label->FontSize();
}

void EmojiEffect::OnLateFrame() {
  if (!label) return;
  const int revision = label->LayoutRevision();
  // placedRevision is empty at first, so the first pass places images whatever the revision is.
  if (std::exchange(placedRevision, revision) != revision) PlaceImages();
  if (!useFontColor) return;
  for (const Ref<Image>& image : shownImages) image->SetColor(label->GetColor());
}

void EmojiEffect::OnDestroy() {
  // This moves the shown images into the pool, so the loop over the pool reaches them too.
  ReleaseImages();
  for (const auto& [sprite, images] : imagePool) {
    for (const Ref<Image>& image : images) Destroy(image->Self());
  }
}

void EmojiEffect::PlaceImages() {
  if (enableDebug) Log::Info(this, "PlaceImages");
  ReleaseImages();
  const TextLayout& layout = label->GetLayout();
  // Offsets grow with the text: with a reference size of 20 and a layout size of 30, an offset of
  // 4 becomes 6.
  const float scale = layout.fontSize / referenceFontSize;
  for (const TextQuad& quad : layout.quads) {
    const Ref<Image> image = CreateImage(quad.name);
    if (!image) continue;
    RectTransform& rect = image->GetRectTransform();
    rect.SetAnchors(label->GetRectTransform().Pivot(), label->GetRectTransform().Pivot());
    rect.SetAnchoredPosition(quad.rect.Center() + (quad.offset + pivotOffset) * scale);
    rect.SetSize(quad.rect.Size());
    shownImages.push_back(image);
  }
}

void EmojiEffect::ReleaseImages() {
  for (const Ref<Image>& image : std::exchange(shownImages, {})) {
    if (!image) continue;
    image->Self().SetActive(false);
    imagePool[image->GetSprite()].push_back(image);
  }
}

Ref<Image> EmojiEffect::CreateImage(const std::string& spriteName) {
  const std::shared_ptr<Sprite> sprite = spriteTable ? spriteTable->GetSprite(spriteName) : Sprite::Find(spriteName);
  if (!sprite) {
    Log::Error(this, "Invalid sprite name {}", spriteName);
    return nullptr;
  }
  // A sprite met for the first time gets an empty list here, and so a new image.
  std::vector<Ref<Image>>& free = imagePool[sprite];
  if (free.empty()) return CreateDefaultImage(sprite);
  const Ref<Image> image = free.back();
  free.pop_back();
  image->Self().SetActive(true);
  return image;
}

Ref<Image> EmojiEffect::CreateDefaultImage(const std::shared_ptr<Sprite>& sprite) {
  const Ref<SceneObject> object = SceneObject::Create(fmt::format("Emoji_{0}", sprite->AssetName()), Self());
  object->SetLayer(Self().Layer());
  const Ref<Image> image = object->AddComponent<Image>();
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  // The picture must not catch presses meant for what lies under it.
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace presentation
