#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

using EventAttributes = std::vector<std::pair<std::string, std::string>>;

/// The analytics service, as the device layer offers it. It keeps its failures to itself.
class IAnalyticsSdk {
 public:
  virtual ~IAnalyticsSdk() = default;

  virtual void Start(const std::string& appKey, const std::string& channel, bool logs) = 0;
  virtual void SendEvent(const std::string& name, const EventAttributes& attributes) = 0;
  /// One of the measures that the service knows by itself, such as "BuyItem".
  virtual void Measure(const std::string& measure, const EventAttributes& attributes) = 0;
};

}  // namespace platform
