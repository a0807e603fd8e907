#pragma once

#include <memory>
#include <optional>

#include "engine/assets/asset.h"

namespace engine {

class SoundBuffer;

/// A baked sound or piece of music, named as its file in content/sounds or content/music. It is read when first played.
class AudioClip : public Asset {
 public:
  static void Describe(Type<AudioClip>& type);

  /// In seconds.
  float Length();
  /// Null without a sound output.
  std::shared_ptr<SoundBuffer> Buffer();

 private:
  static std::shared_ptr<Asset> Open(const std::string& path);
  std::shared_ptr<SoundBuffer> Read();

  std::string file;
  /// Known once the header or the whole file has been read.
  std::optional<float> length;
  std::weak_ptr<SoundBuffer> buffer;
  /// A short clip stays ready between its plays; music gives its memory back.
  std::shared_ptr<SoundBuffer> keptBuffer;
};

}  // namespace engine
