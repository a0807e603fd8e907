#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A page of a sprite atlas as the bake writes it: its pixels as a texture holds them, packed, so that reading a page
/// costs little more than a copy.
namespace AtlasPage {

struct Unpacked {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

/// "sprites/hud-0.page".
std::string FileName(std::string_view topic, int page);
/// Takes the first `height` rows.
std::string Write(int width, int height, std::span<const Pixel> pixels);
/// Nothing when the file is damaged.
std::optional<Unpacked> Read(std::string_view file);

}  // namespace AtlasPage

}  // namespace engine
