/*
 * Shows a card that fills a bar and counts down in real time, then reports whether it ran to its
 * end or was closed early.
 */
#include "platform/desktop/video_card.h"

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace platform::desktop {
namespace {

/// Time spent in the background does not count as watching.
constexpr float kLongestFrame = 0.25f;

}  // namespace

REGISTER_TYPE(VideoCard, Component);

void VideoCard::Describe(Type<VideoCard>& type) {
  type.Fields<&VideoCard::seconds, &VideoCard::progressFill, &VideoCard::countdown>();
  type.Methods<&VideoCard::Close>();
}

Ref<VideoCard> VideoCard::Show(Callback<void(bool)> onEnded) {
  const Ref<VideoCard> card = Instantiate(Templates::Load<VideoCard>("Platform/VideoCard"));
  Scenes::KeepAcrossLoads(card->Self());
  card->ended = std::move(onEnded);
  card->ShowProgress();
  return card;
}

void VideoCard::OnFrame() {
  // Unscaled time keeps the countdown independent of the game's time scale. A frame of 10 seconds
  // adds only 0.25.
  elapsed += std::min(Time::UnscaledDelta(), kLongestFrame);
  if (elapsed >= seconds) return End(true);
  ShowProgress();
}

void VideoCard::ShowProgress() const {
  progressFill->SetFillAmount(elapsed / seconds);
  // Rounded up, so 2.6 seconds left read as 3 and the text stays at 1 or more until the end.
  countdown->SetText(std::to_string(Ceil(seconds - elapsed)));
}

void VideoCard::End(bool watched) {
  Destroy(Self());
  // The field is emptied before the callback runs.
  std::exchange(ended, nullptr)(watched);
}

}  // namespace platform::desktop
