#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// A number that nothing else ever has, not even a copy: what the device files its buffers and textures under.
class Identity {
 public:
  /// Where a device has filed its copy of the owner, so that a draw finds it without a search. The device checks it
  /// against its own number and the owner's value before it trusts it.
  struct Slot {
    uint64_t device = 0;
    uint32_t index = 0;
  };

  Identity() = default;
  Identity(const Identity&) {}
  Identity& operator=(const Identity&) {
    value = next++;
    slot = {};
    return *this;
  }

  uint64_t Value() const { return value; }
  /// For the device alone, which keeps it up to date; the owner is otherwise unchanged by it.
  Slot& DeviceSlot() const { return slot; }

 private:
  static inline std::atomic<uint64_t> next = 1;
  uint64_t value = next++;
  mutable Slot slot;
};

}  // namespace engine
