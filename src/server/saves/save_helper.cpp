/*
 * Builds a save file as encoded text followed by a digest of those encoded bytes, and checks that
 * digest before decoding. Failed writes throw to the caller, while failed reads are logged and end
 * without a parsed document.
 */
#include "server/saves/save_helper.h"

#include "engine/system/crypto.h"
#include "engine/system/files.h"
#include "foundation/logging/logger.h"

namespace server::SaveHelper {
namespace {

const EngineLogger logger(typeid(SaveCipher));

ByteView BodyOf(std::string_view file) {
  // Sizes are unsigned: 12 bytes less 20 would wrap to a huge length. Exactly 20 bytes give an
  // empty body.
  if (file.size() < HMAC_LENGTH) throw FileError("The file is shorter than its digest");
  return AsBytes(file).first(file.size() - HMAC_LENGTH);
}

}  // namespace

std::string Seal(std::string_view text, const SaveCipher& cipher) {
  const Bytes body = cipher.EncodeString(text);
  return std::string(AsText(body)).append(AsText(cipher.GetHmac(body)));
}

bool PassesDigest(std::string_view file, const SaveCipher& cipher) {
  // The size test comes first, so a short file yields false instead of BodyOf's exception.
  return file.size() >= HMAC_LENGTH &&
         Crypto::DigestsMatch(cipher.GetHmac(BodyOf(file)), AsBytes(file).last(HMAC_LENGTH));
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the underscore leads the name.
std::string GetBackupPath(const std::string& path) { return std::string(path).insert(path.rfind('/') + 1, "_"); }

void WriteText(const std::string& path, std::string_view text, const SaveCipher& cipher) {
  Files::WriteAtomically(path, Seal(text, cipher));
}

void ReadText(const std::string& path, const SaveCipher& cipher, FunctionRef<void(const std::string&)> parse) {
  try {
    const auto file = Files::Read(path);
    if (!file) return;
    const ByteView body = BodyOf(*file);
    if (!PassesDigest(*file, cipher)) return logger.Error("File {0} verification failed", path);
    parse(cipher.DecodeString(body));
  } catch (const std::exception& error) {
    logger.Error("File {0} corrupted: {1}", path, error.what());
  }
}

}  // namespace server::SaveHelper
