#pragma once

#include <string>

#include "engine/render/texture.h"

namespace engine {

class SceneObject;

struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
  /// Meshes that the device had to pack for the picture, which it could have been given while the scene loaded.
  int meshesPacked = 0;
};

/// Turns the scene into pictures: every enabled camera by its order, then the overlay. The device is not touched until
/// the first picture is asked for.
namespace Drawing {

/// Draws into the window's framebuffer, which the host then presents.
void DrawToWindow();
/// Draws a picture of the screen's size and reads it back. Needs no window.
Texture Capture();
/// Captures a picture and writes it as PNG.
void SaveScreenshot(const std::string& path);
/// Of the last picture.
DrawStatistics Statistics();
/// Reads and uploads what the scenes will draw, also where it is not shown yet, but for the pictures of panels that are
/// not open; for a loading screen to do. Nothing before the first picture.
void Prepare();
/// The same for what lies under the object, which the caller knows is to be shown soon, even where it is hidden.
void Prepare(SceneObject& shownSoon);

/// 0 saves on a weak device: no cast shadows and no smoothed edges. 1, the default, draws everything.
int QualityLevel();
void SetQualityLevel(int level);

}  // namespace Drawing

void SavePng(const Texture& picture, const std::string& path);

}  // namespace engine
