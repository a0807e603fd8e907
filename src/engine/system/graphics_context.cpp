/*
 * Keeps a context that a window or an earlier call has already made current, and otherwise makes
 * one through EGL that needs neither a display server nor a surface.
 */
#include "engine/system/graphics_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <fmt/format.h>

namespace engine {
namespace {

bool HasWindowContext() { return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext(); }

bool CreateContextWithoutSurface() {
  const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  // eglBindAPI must come before eglCreateContext, which creates a context for the API bound at
  // that time.
  if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
  return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

}  // namespace

void RequireGraphicsContext() {
  if (HasWindowContext() || eglGetCurrentContext() != EGL_NO_CONTEXT) return;
  if (!CreateContextWithoutSurface()) {
    // eglGetError tells of the latest EGL call in this thread, so no other may come before it.
    throw GraphicsError(fmt::format("Cannot create an OpenGL ES 3 context (EGL error {:#x})", eglGetError()));
  }
}

}  // namespace engine
