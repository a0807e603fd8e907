#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

/// For assets that hold their base: when the chain leads back to `asset`, cuts it there and throws.
template <class T>
void RefuseCircularBase(T& asset, std::shared_ptr<T> T::*base) {
  for (const T* link = (asset.*base).get(); link; link = (link->*base).get()) {
    if (link != &asset) continue;
    (asset.*base).reset();
    throw std::invalid_argument("it is its own base");
  }
}

}  // namespace engine
