#pragma once

#include <stdexcept>

namespace engine {

/// The machine has no display, or cannot give an OpenGL ES 3 context.
class GraphicsError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Makes the process's one OpenGL ES 3 context current; GL objects therefore last until the process ends.
/// With a window, framebuffer 0 is the window. Without one the context is made at the first call and has nothing worth
/// drawing to: draw into a framebuffer object. Throws GraphicsError.
void RequireGraphicsContext();

}  // namespace engine
