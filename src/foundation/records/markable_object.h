#pragma once

#include <cstdint>

#include "foundation/binding/model/bindable.h"
#include "foundation/messages/net_buffer.h"

namespace foundation {

/// Remembers which of its fields have changed since it was last written, a bit for each. A new one has every bit set,
/// so it first travels whole and then as changes.
class MarkableObject : public BindableObject, public IMessage {
 public:
  static constexpr int32_t kAllMarked = -1;

  /// A copy would share what is nested in it; use JsonExtension::Clone.
  MarkableObject(const MarkableObject&) = delete;
  MarkableObject& operator=(const MarkableObject&) = delete;

  int32_t DirtyFlags() const { return dirtyFlags; }
  void SetDirtyFlags(int32_t value) { dirtyFlags = value; }
  /// Makes the next write carry everything, down to what is nested, as for a receiver that holds nothing yet.
  virtual void MarkAll() = 0;

  /// A new message with the changes since the last write.
  NetBuffer GetMessageBuffer() {
    NetBuffer buffer;
    Serialize(buffer);
    return buffer;
  }

 protected:
  MarkableObject() : BindableObject(BindingEvent::Delivery::Snapshot) {}

  /// Stores and marks a value that differs, and tells whether it did. Objects differ by identity.
  template <class T>
  bool SetProperty(T& field, T value, int fieldIndex) {
    if (IsSameValue(field, value)) return false;
    field = std::move(value);
    dirtyFlags |= 1 << fieldIndex;
    return true;
  }

 private:
  int32_t dirtyFlags = kAllMarked;
};

}  // namespace foundation
