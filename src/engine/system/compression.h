#pragma once

#include <optional>

#include "engine/core/bytes.h"

/// The LZ4 block format. A block does not hold its plain size, so the caller carries that.
namespace engine::Lz4 {

Bytes Compress(ByteView plain);
/// Smaller, and as quick to unpack, but several times slower to pack: for what is packed once, ahead of time.
Bytes CompressSmallest(ByteView plain);
/// Nothing when the block is damaged or unpacks to another size.
std::optional<Bytes> Decompress(ByteView block, size_t plainSize);
/// Unpacks into memory of the plain size, such as the storage of the values that were packed. False when the block is
/// damaged or unpacks to another size.
bool DecompressInto(ByteView block, std::span<uint8_t> plain);

}  // namespace engine::Lz4
