#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class CanvasGroup;

/// A short, skippable run of pictures and music over the whole screen. The game goes on unheard behind it.
class Movie : public Component {
 public:
  static void Describe(Type<Movie>& type);
  /// "Intro.mp4" plays the template "Movie/Intro". Null, with an error, when there is none; null again once it has
  /// ended.
  static Ref<Movie> Play(std::string_view fileName);

  void Skip() { skipped = true; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void ShowShots();
  void FadeAway();

  /// Each fades in over the one before.
  std::vector<Ref<CanvasGroup>> shots;
  float shotSeconds = 5;
  float fadeSeconds = 1;
  /// How much a shot grows in each second.
  float zoomSpeed = 0.01f;

  float time = 0;
  float presence = 1;
  bool skipped = false;
};

}  // namespace engine
