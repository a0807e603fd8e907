#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/renderers/renderer.h"
#include "foundation/namespaces.h"

namespace presentation {

/// A ribbon, used once, along a smooth curve through where its object has been. When the emission ends it fades, and
/// then destroys the object.
class SmoothTrailRender : public Renderer {
 public:
  static constexpr int kMaxSavedPoints = 60;

  static void Describe(Type<SmoothTrailRender>& type);

  bool Emit() const { return emit; }
  /// Once it has ended, it cannot begin again.
  void SetEmit(bool value) { emit = value && !emissionDone; }
  int DisplayedPoints() const { return displayCount; }
  void Draw(DrawList& list) override;

 private:
  struct Point {
    Vec3 position{};
    Vec3 up{};
  };

  std::string_view DefaultShader() const override { return "SpriteAdditive"; }
  void OnStart() override { initialAlpha = Alpha(); }
  void OnFrame() override;

  void FollowObject();
  void CloseRibbon();
  /// Saves the point that far ahead of the object, unless the path is full.
  void SavePoint(float ahead);
  void SmoothNewestSegment();
  void Reveal();
  void FadeOut();
  void LogPoints(std::string_view heading, std::span<const Point> list) const;

  Color ColorAt(float along) const;
  Vec3 SideAt(int index, Vec3 eye) const;

  bool emit = true;
  /// Otherwise it spans the object's up axis, like the sweep of a blade.
  bool faceCamera = true;
  /// Seconds of fading.
  float lifetime = 1;
  /// Both run from the newest end to the oldest.
  std::vector<Color> colors;
  std::vector<float> widths;
  float pointDistance = 0.5f;
  int segmentsPerPoint = 4;
  bool printResults = false;
  bool printSavedPoints = false;
  bool printSegmentPoints = false;

  std::vector<Point> saved;
  std::vector<Point> smoothed;
  int displayCount = 0;
  float lastPointTime = 0;
  float averagePointTime = 0;
  float revealTime = 0;
  float initialAlpha = 1;
  bool emissionDone = false;
};

}  // namespace presentation
