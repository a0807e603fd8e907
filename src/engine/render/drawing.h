#pragma once

#include <string>

#include "engine/render/texture.h"

namespace engine {

struct DrawStatistics {
  int drawCalls = 0;
  int triangles = 0;
};

/// Turns the scene into pictures: every enabled camera by its order, then the overlay. The device is not touched until
/// the first picture is asked for; the host then has to supply an OpenGL ES 3 context.
namespace Drawing {

/// Draws into the window's framebuffer, which the host then presents.
void DrawToWindow();
/// Draws a picture of the screen's size and reads it back. Needs no window.
Texture Capture();
/// Captures a picture and writes it as PNG.
void SaveScreenshot(const std::string& path);
/// Of the last picture.
DrawStatistics Statistics();
/// Frees all that was made on the device. To be called before the context goes; harmless when nothing was drawn.
void ReleaseDevice();

}  // namespace Drawing

void SavePng(const Texture& picture, const std::string& path);

}  // namespace engine
