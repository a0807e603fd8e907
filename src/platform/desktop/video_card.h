#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace platform::desktop {

/// What a desktop shows in place of a rewarded video: a card that counts down, and can be closed early.
class VideoCard : public Component {
 public:
  static void Describe(Type<VideoCard>& type);
  /// `onEnded` hears whether it was watched to its end.
  static Ref<VideoCard> Show(Callback<void(bool watched)> onEnded);

  void Close() { End(false); }

 private:
  void OnFrame() override;
  void ShowProgress() const;
  void End(bool watched);

  float seconds = 3;
  Ref<Image> progressFill;
  Ref<Label> countdown;

  float elapsed = 0;
  Callback<void(bool)> ended;
};

}  // namespace platform::desktop
