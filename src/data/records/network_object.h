#pragma once

#include <concepts>
#include <limits>
#include <memory>
#include <stdexcept>

#include "foundation/values/random_utility.h"

namespace data {

/// A record that is known by an instance id.
class INetworkObject {
 public:
  virtual ~INetworkObject() = default;

  virtual int InstanceID() const = 0;
  virtual void SetInstanceID(int value) = 0;
};

/// Every draw of a new instance id was taken already.
class KeyGenerationError : public std::runtime_error {
 public:
  KeyGenerationError() : runtime_error("Key generation failed") {}
};

namespace NetworkObjectUtility {

inline constexpr int UniqueKeyMaxIterationCount = 10;

/// A positive id that is a key of none of the dictionaries.
template <class... Dictionaries>
int GenerateKey(const Dictionaries&... taken) {
  for (int draw = 0; draw < UniqueKeyMaxIterationCount; ++draw) {
    const int key = Utility::GenerateRandomInt32() & std::numeric_limits<int>::max();
    if (key != 0 && !(taken.Contains(key) || ...)) return key;
  }
  throw KeyGenerationError();
}

template <std::derived_from<INetworkObject> T>
std::shared_ptr<T> CreateObject(int instanceID) {
  const auto object = std::make_shared<T>();
  object->SetInstanceID(instanceID);
  return object;
}

}  // namespace NetworkObjectUtility

}  // namespace data
