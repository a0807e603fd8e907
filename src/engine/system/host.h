#pragma once

#include <cstdint>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/date_time.h"
#include "engine/core/math.h"

namespace engine {

/// How far in from each edge of the screen a notch, a camera hole or a rounded corner reaches, in pixels.
struct ScreenInsets {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const ScreenInsets&) const = default;
};

/// The one seam between the engine and the machine: a window with real clocks, or a HeadlessHost.
class Host {
 public:
  virtual ~Host() = default;

  /// Takes in the devices' events, and answers the real seconds since the previous frame began.
  virtual double BeginFrame() = 0;
  /// Shows the frame, where there is somewhere to show it.
  virtual void EndFrame() = 0;

  virtual DateTime UtcNow() const = 0;
  virtual uint64_t RandomSeed() const = 0;
  /// From the machine's cryptographically strong source, for what must not be guessed or repeat across devices.
  virtual Bytes StrongRandomBytes(int count) = 0;
  /// Where saves and preferences are kept.
  virtual std::string DataDirectory() const = 0;
  /// In pixels.
  virtual Vec2 ScreenSize() const = 0;
  /// Nothing, unless the device says or the player was told otherwise.
  virtual ScreenInsets SafeInsets() const { return {}; }
  /// The part of the screen that nothing covers, in pixels from its lower left corner; never less than a point.
  Rect SafeArea() const {
    const ScreenInsets insets = SafeInsets();
    const Vec2 size = ScreenSize();
    const Vec2 min = glm::clamp(Vec2(insets.left, insets.bottom), Vec2(0), size - 1.0f);
    return Rect::FromCorners(min, glm::max(size - Vec2(insets.right, insets.top), min + 1.0f));
  }
  /// Pixels to the inch; 0 when unknown.
  virtual float ScreenDpi() const = 0;
  virtual bool IsInternetReachable() const = 0;
  virtual std::string DeviceId() const = 0;
  /// Such as "en-US".
  virtual std::string SystemLanguage() const = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void SetFrameRateCap(int framesPerSecond) = 0;
};

}  // namespace engine
