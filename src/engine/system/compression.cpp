/*
 * Packs and unpacks single LZ4 blocks: both packers reserve the worst-case size and then cut the
 * buffer to what was written, and unpacking succeeds only if it fills exactly the size the caller
 * names.
 */
#include "engine/system/compression.h"

#include <lz4.h>
#include <lz4hc.h>

#include <stdexcept>

namespace engine::Lz4 {
namespace {

char* Chars(Bytes& bytes) { return reinterpret_cast<char*>(bytes.data()); }
int Length(ByteView bytes) { return static_cast<int>(bytes.size()); }

}  // namespace

Bytes Compress(ByteView plain) {
  if (plain.size() > LZ4_MAX_INPUT_SIZE) throw std::length_error("Too much data for one LZ4 block");
  // Packed data can outgrow its input: for 1000 plain bytes the bound is 1000 + 1000 / 255 + 16 =
  // 1019, so packing cannot run out of room.
  Bytes block(LZ4_compressBound(Length(plain)));
  block.resize(LZ4_compress_default(AsText(plain).data(), Chars(block), Length(plain), Length(block)));
  return block;
}

Bytes CompressSmallest(ByteView plain) {
  if (plain.size() > LZ4_MAX_INPUT_SIZE) throw std::length_error("Too much data for one LZ4 block");
  Bytes block(LZ4_compressBound(Length(plain)));
  block.resize(LZ4_compress_HC(AsText(plain).data(), Chars(block), Length(plain), Length(block), LZ4HC_CLEVEL_DEFAULT));
  return block;
}

std::optional<Bytes> Decompress(ByteView block, size_t plainSize) {
  if (plainSize > LZ4_MAX_INPUT_SIZE) return std::nullopt;
  Bytes plain(plainSize);
  if (!DecompressInto(block, plain)) return std::nullopt;
  return plain;
}

bool DecompressInto(ByteView block, std::span<uint8_t> plain) {
  // Checked before the casts to int below, which sizes beyond its range would not survive.
  if (block.size() > LZ4_MAX_INPUT_SIZE || plain.size() > LZ4_MAX_INPUT_SIZE) return false;
  char* into = reinterpret_cast<char*>(plain.data());
  const int size = static_cast<int>(plain.size());
  return LZ4_decompress_safe(AsText(block).data(), into, Length(block), size) == size;
}

}  // namespace engine::Lz4
