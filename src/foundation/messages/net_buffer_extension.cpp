/*
 * Moves 16-bit counts and BSON objects to and from a NetBuffer, and refuses sizes above 65535
 * rather than cut them to sixteen bits.
 */
#include "foundation/messages/net_buffer_extension.h"

namespace foundation::NetBufferExtension {

void WriteCount(NetBuffer& buffer, size_t count) {
  if (!std::in_range<uint16_t>(count)) throw MessageError("Count exceed max value");
  buffer.Write(static_cast<uint16_t>(count));
}

void WriteBson(NetBuffer& buffer, const Json& json) {
  const Bytes bson = json.IsNull() ? Bytes() : json.ToBson();
  // Checked before the length goes out, so an object that is too large leaves the buffer as it
  // was.
  if (!std::in_range<uint16_t>(bson.size())) throw MessageError("Object exceed max size");
  WriteCount(buffer, bson.size());
  buffer.WriteBytes(bson);
}

void LoadBson(NetBuffer& buffer, const Shape& shape, void* address) {
  const Bytes bson = buffer.ReadBytes(ReadCount(buffer));
  if (bson.empty()) return;
  try {
    JsonReader reader;
    reader.Within("", [&] { shape.Read(address, Json::FromBson(bson), reader); });
  } catch (const JsonError& error) {
    throw MessageError(error.what());
  }
}

}  // namespace foundation::NetBufferExtension
