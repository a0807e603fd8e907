#pragma once

namespace engine {

/// A part of the picture that reads something slow when it is first drawn, such as the atlas page of its sprite.
class IPreparable {
 public:
  virtual ~IPreparable() = default;

  /// Reads it now: a floor prepares everything that it holds while it loads, so that its first pictures do not wait.
  virtual void Prepare() const = 0;
};

}  // namespace engine
