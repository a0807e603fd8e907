#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/system/host.h"
#include "engine/system/sdl_input.h"

struct SDL_Window;

namespace engine {

class Mixer;

/// The real machine: a window, its devices and the system's clocks. As on a phone, no frame runs while the player is
/// away in another window.
class WindowHost : public Host {
 public:
  struct Settings {
    std::string title;
    std::string dataDirectory;
    Vec2 size{1280, 720};
    bool fullscreen = false;
    /// A desktop has no notch; this stands in for a phone's, to try the interface against one.
    ScreenInsets safeInsets;
  };

  /// Throws GraphicsError without a display or an OpenGL ES 3 context.
  explicit WindowHost(Settings settings);
  ~WindowHost() override;

  double BeginFrame() override;
  void EndFrame() override;
  DateTime UtcNow() const override;
  uint64_t RandomSeed() const override { return seed; }
  Bytes StrongRandomBytes(int count) override;
  std::string DataDirectory() const override { return settings.dataDirectory; }
  Vec2 ScreenSize() const override;
  ScreenInsets SafeInsets() const override { return settings.safeInsets; }
  float ScreenDpi() const override;
  bool IsInternetReachable() const override;
  /// Made up at the first call and kept in the data directory, so that it tells nothing about the machine.
  std::string DeviceId() const override;
  std::string SystemLanguage() const override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void SetFrameRateCap(int framesPerSecond) override { frameRateCap = framesPerSecond; }

 private:
  using Clock = std::chrono::steady_clock;

  void OpenWindow();
  void Handle(const SDL_Event& event);
  void SetAway(bool value);
  void ToggleFullscreen();
  void Present();

  Settings settings;
  uint64_t seed;
  std::shared_ptr<SDL_Window> window;
  std::shared_ptr<void> context;
  std::shared_ptr<Mixer> mixer;
  SdlInput input;
  Clock::time_point frameStart;
  int frameRateCap = 60;
  bool away = false;
};

}  // namespace engine
