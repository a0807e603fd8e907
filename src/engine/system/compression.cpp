#include "engine/system/compression.h"

#include <lz4.h>

#include <stdexcept>

namespace engine::Lz4 {
namespace {

char* Chars(Bytes& bytes) { return reinterpret_cast<char*>(bytes.data()); }
int Length(ByteView bytes) { return static_cast<int>(bytes.size()); }

}  // namespace

Bytes Compress(ByteView plain) {
  if (plain.size() > LZ4_MAX_INPUT_SIZE) throw std::length_error("Too much data for one LZ4 block");
  Bytes block(LZ4_compressBound(Length(plain)));
  block.resize(LZ4_compress_default(AsText(plain).data(), Chars(block), Length(plain), Length(block)));
  return block;
}

std::optional<Bytes> Decompress(ByteView block, size_t plainSize) {
  if (block.size() > LZ4_MAX_INPUT_SIZE || plainSize > LZ4_MAX_INPUT_SIZE) return std::nullopt;
  Bytes plain(plainSize);
  if (LZ4_decompress_safe(AsText(block).data(), Chars(plain), Length(block), Length(plain)) != Length(plain))
    return std::nullopt;
  return plain;
}

}  // namespace engine::Lz4
