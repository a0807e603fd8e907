#pragma once

#include <span>
#include <string>

#include "engine/render/texture.h"

namespace preview {

struct Cell {
  engine::Texture picture;
  std::string label;
};

/// Lays the cells out in rows, each over its label. The labels are drawn by the running engine, whose scene must be
/// empty.
engine::Texture MakeSheet(std::span<const Cell> cells, int columns);

/// Sets the size of the headless screen.
void ResizeScreen(engine::Vec2 size);

}  // namespace preview
