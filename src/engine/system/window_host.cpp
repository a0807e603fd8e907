/*
 * Runs the game in an SDL window with an OpenGL ES 3 context. The constructor starts SDL and then
 * opens the window, its context and the sound device. In each frame BeginFrame handles the waiting
 * events and measures the time, and EndFrame draws, swaps and sleeps as the cap asks. Losing the
 * focus sets `away`, which pauses the Engine and makes BeginFrame wait for events instead of
 * polling. The other methods answer from the system or the settings.
 */
#include "engine/system/window_host.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <random>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/drawing.h"
#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "engine/system/graphics_context.h"

namespace engine {
namespace {

constexpr int kMinimumWidth = 480, kMinimumHeight = 270;
// Gives an id of 32 hexadecimal digits.
constexpr int kDeviceIdBytes = 16;

[[noreturn]] void Fail(std::string_view action) {
  throw GraphicsError(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

void OpenDisplay() {
  // Fingers and the mouse each become touches in SdlInput, so neither may be reported as the other too.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The hints come before SDL_Init, since the video driver is chosen there.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL falls back to a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("open a display");
}

bool IsWindowEvent(const SDL_Event& event, SDL_WindowEventID id) {
  return event.type == SDL_WINDOWEVENT && event.window.event == id;
}

}  // namespace

WindowHost::WindowHost(Settings settings) : settings(std::move(settings)), seed(std::random_device()()) {
  OpenDisplay();
  OpenWindow();
  mixer = Mixer::OpenDevice();
  if (!mixer) Log::Warning("There is no sound device; the game runs silent");
  // Taken last, so that the first frame does not count the time spent opening everything.
  frameStart = Clock::now();
}

Bytes WindowHost::StrongRandomBytes(int count) { return Crypto::RandomBytes(count); }

WindowHost::~WindowHost() {
  // The context needs its window and both need SDL. Left to the members' own destruction, they
  // would go only after SDL_Quit.
  context.reset();
  window.reset();
  SDL_Quit();
}

void WindowHost::OpenWindow() {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                Round(settings.size.x), Round(settings.size.y), flags),
               SDL_DestroyWindow);
  if (!window) Fail("open an OpenGL ES 3 window");
  SDL_SetWindowMinimumSize(window.get(), kMinimumWidth, kMinimumHeight);
  context.reset(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext);
  if (!context) Fail("create an OpenGL ES 3 context");
  // Applies to the current context, which SDL_GL_CreateContext has just set.
  SDL_GL_SetSwapInterval(1);
}

double WindowHost::BeginFrame() {
  // The choice is made anew for each event: the one that clears `away` turns waiting into polling,
  // and the loop ends when the queue is empty.
  SDL_Event event;
  while (away ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) Handle(event);
  // Measured from start to start, so the sleep in EndFrame and any time spent away are part of the
  // result.
  const Clock::time_point previous = std::exchange(frameStart, Clock::now());
  return std::chrono::duration<double>(frameStart - previous).count();
}

void WindowHost::Handle(const SDL_Event& event) {
  int width = 1, height = 1;
  SDL_GetWindowSize(window.get(), &width, &height);
  // Input gets the event first, so the click that ends an absence also reaches the game.
  input.Post(event, {Vec2(width, height), ScreenSize()});

  if (event.type == SDL_QUIT) {
    // Cleared directly, which lets BeginFrame return without lifting the Engine's pause as SetAway
    // would.
    away = false;
    Engine::Current().Quit();
  } else if (IsWindowEvent(event, SDL_WINDOWEVENT_FOCUS_LOST)) {
    // After a quit request the wait must not begin, or BeginFrame would hold up the end.
    SetAway(!Engine::Current().QuitRequested());
  } else if (IsWindowEvent(event, SDL_WINDOWEVENT_FOCUS_GAINED) || event.type == SDL_MOUSEBUTTONDOWN) {
    SetAway(false);
  } else if (IsWindowEvent(event, SDL_WINDOWEVENT_EXPOSED) && away) {
    // No frame runs while away, so an uncovered window has to be painted here.
    Present();
  } else if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat) {
    ToggleFullscreen();
  }
}

void WindowHost::SetAway(bool value) {
  // Tells the Engine of changes only: a focus gain followed by a click resumes it once.
  if (std::exchange(away, value) != value) Engine::Current().SetPaused(value);
}

void WindowHost::ToggleFullscreen() {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test recognises that mode too.
  const bool isFullscreen = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowHost::Present() {
  Drawing::DrawToWindow();
  SDL_GL_SwapWindow(window.get());
}

void WindowHost::EndFrame() {
  Present();
  // Waking a little early leaves the last word to the display's own rhythm, where that is the same.
  constexpr double kSlackSeconds = 0.0005;
  // Without a cap only the swap interval sets the pace; this also keeps 0 out of the division.
  if (frameRateCap <= 0) return;
  // Counted from the frame's start, so work and swap are included: at a cap of 60 it wakes about
  // 16.17 ms after it, and a longer frame does not sleep.
  std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / frameRateCap - kSlackSeconds));
}

DateTime WindowHost::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::FromCalendar(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc) + TimeSpan{sinceEpoch.count()};
}

Vec2 WindowHost::ScreenSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window.get(), &width, &height);
  // At least 1 by 1, so callers can divide by it.
  return {std::max(width, 1), std::max(height, 1)};
}

float WindowHost::ScreenDpi() const {
  float dpi = 0;
  // The diagonal density, or 0 where the display's is unknown.
  return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

bool WindowHost::IsInternetReachable() const {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return false;
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> links(first, freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // One running interface besides loopback is enough; nothing is sent to test the connection.
    if ((link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK)) return true;
  }
  return false;
}

std::string WindowHost::DeviceId() const {
  const std::string path = settings.dataDirectory + "/DeviceId.txt";
  std::string id(Text::Trim(Files::Read(path).value_or("")));
  // A missing file and a blank one both lead to a new id, which then lasts as long as the file.
  if (id.empty()) {
    id = Text::ToHex(Crypto::RandomBytes(kDeviceIdBytes));
    Files::WriteAtomically(path, id);
  }
  return id;
}

std::string WindowHost::SystemLanguage() const {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
  // SDL ends its list with an entry that has no language, so an empty list is caught here too.
  if (!locale || !locale->language) return "en-US";
  // The user's first choice, as "de-AT", or "de" without a country.
  return locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language;
}

std::string WindowHost::Clipboard() const {
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void WindowHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace engine
