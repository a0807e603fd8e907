#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/namespaces.h"

namespace shell {

enum class MessageBoxResult { None, Yes, No, Cancel };

/// What an opener gives a box. Name only what is needed, in this order.
struct MessageBoxArgs {
  /// Left empty, the title and the two buttons get stock words.
  std::string titleText{};
  std::string messageText{};
  std::string yesText{};
  std::string noText{};
  std::string frameBgName{};
  std::string iconBgName{};
  std::string iconName{};
  std::string level{};
  std::string count{};
  std::string iconObjectName{};
  std::string iconObjectDesc{};
  /// Called once. Without it the box's own buttons do nothing, and only its opener can close it.
  Callback<void(MessageBoxResult)> resultCallback{};
  /// Whether the Yes button may act now.
  Callback<bool()> VerifyConfirm{};
};

}  // namespace shell
