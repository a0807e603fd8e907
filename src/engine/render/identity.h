#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

/// A number that nothing else ever has, not even a copy: what the device files its buffers and textures under.
class Identity {
 public:
  Identity() = default;
  Identity(const Identity&) {}
  Identity& operator=(const Identity&) {
    value = next++;
    return *this;
  }

  uint64_t Value() const { return value; }

 private:
  static inline std::atomic<uint64_t> next = 1;
  uint64_t value = next++;
};

}  // namespace engine
