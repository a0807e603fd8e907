#pragma once

#include <optional>
#include <string>

#include "engine/core/random.h"
#include "engine/system/host.h"

namespace engine {

/// A machine without a window, whose time is stepped and whose clock and seed are given: the same inputs give the
/// same run.
class HeadlessHost : public Host {
 public:
  struct Settings {
    std::string dataDirectory;
    uint64_t seed = 1;
    /// The wall clock at launch.
    DateTime clock = DateTime::FromCalendar(2025, 6, 2, 12);
    Vec2 screenSize{1280, 720};
    ScreenInsets safeInsets;
    double frameSeconds = 1.0 / 60;
    std::string language = "en-US";
    bool internetReachable = false;
  };

  explicit HeadlessHost(Settings settings) : settings(std::move(settings)) {}

  /// Lets real time pass in one go before the next frame, as it does while a phone sleeps.
  void Sleep(double seconds) { sleptSeconds += seconds; }
  void SetScreenSize(Vec2 size) { settings.screenSize = size; }
  void SetSafeInsets(ScreenInsets insets) { settings.safeInsets = insets; }
  void SetFrameSeconds(double seconds) { settings.frameSeconds = seconds; }
  void SetInternetReachable(bool value) { settings.internetReachable = value; }

  double BeginFrame() override;
  void EndFrame() override {}
  DateTime UtcNow() const override { return settings.clock.ToUtc() + TimeSpan::FromSeconds(elapsedSeconds); }
  uint64_t RandomSeed() const override { return settings.seed; }
  /// Drawn from the seed and the clock at launch: a run repeats, however many frames go before the first draw, and a
  /// later launch draws anew.
  Bytes StrongRandomBytes(int count) override;
  std::string DataDirectory() const override { return settings.dataDirectory; }
  Vec2 ScreenSize() const override { return settings.screenSize; }
  ScreenInsets SafeInsets() const override { return settings.safeInsets; }
  float ScreenDpi() const override { return 0; }
  bool IsInternetReachable() const override { return settings.internetReachable; }
  std::string DeviceId() const override { return "headless-device"; }
  std::string SystemLanguage() const override { return settings.language; }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void SetFrameRateCap(int) override {}

 private:
  Settings settings;
  double elapsedSeconds = 0;
  double sleptSeconds = 0;
  std::string clipboard;
  std::optional<RandomStream> strongStream;
};

}  // namespace engine
