#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/service.h"
#include "foundation/namespaces.h"

namespace platform {

using ClipboardCallback = Callback<void(const std::string&)>;

/// What the game asks of the device itself.
class ISystemUtility {
 public:
  virtual ~ISystemUtility() = default;

  virtual void SetClipboard(const std::string& text) = 0;
  /// A second request before the answer replaces the first.
  virtual void GetClipboard(ClipboardCallback callback) = 0;
  virtual std::string GetChannelID() const = 0;
};

/// For a device without a layer of its own.
class DummyUtility final : public ISystemUtility {
 public:
  void SetClipboard(const std::string&) override {}
  void GetClipboard(ClipboardCallback callback) override { callback(""); }
  std::string GetChannelID() const override { return "Test"; }
};

/// The clipboard, the distribution channel and the version, whatever the platform.
class SystemUtility final : public ISystemUtility, public Service<SystemUtility> {
 public:
  void SetClipboard(const std::string& text) override;
  void GetClipboard(ClipboardCallback callback) override;
  std::string GetChannelID() const override;

  /// 10203 for version 1.2.3; 0 unless the version is three numbers.
  static int GetVersionCode();
};

}  // namespace platform
