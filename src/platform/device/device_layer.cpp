/*
 * Keeps one device layer in a service and creates the native one on first use, so an Install
 * before that keeps CreateNative from running.
 */
#include "platform/device/device_layer.h"

#include "engine/core/service.h"

namespace platform {
namespace {

struct InstalledLayer : Service<InstalledLayer> {
  std::shared_ptr<DeviceLayer> layer;
};

}  // namespace

DeviceLayer& DeviceLayer::Current() {
  std::shared_ptr<DeviceLayer>& layer = InstalledLayer::Instance().layer;
  if (!layer) layer = CreateNative();
  return *layer;
}

void DeviceLayer::Install(std::shared_ptr<DeviceLayer> layer) { InstalledLayer::Instance().layer = std::move(layer); }

}  // namespace platform
