/*
 * Derives a key and an IV from two phrase and salt pairs when the component wakes, then uses them
 * to turn text into file bytes and back. The cipher is handed out as a shared pointer to const, so
 * a holder can go on using it after the service has gone.
 */
#include "server/saves/encryption_service.h"

#include "engine/system/crypto.h"

namespace server {
namespace {

// Another count derives another key and IV, and existing saves would no longer decode.
constexpr int kIterations = 1000;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Bytes Derive(std::string_view phrase, std::string_view salt, int size) {
  return Crypto::DeriveKey(AsBytes(phrase), AsBytes(salt), kIterations, size);
}

}  // namespace

SaveCipher::SaveCipher(Bytes key, Bytes iv, bool useEncryption)
    : key(std::move(key)), iv(std::move(iv)), useEncryption(useEncryption) {
  // Bad sizes must fail here: found out while reading, they would make a sound save look damaged.
  Crypto::EncryptAesCbc(this->key, this->iv, {});
}

Bytes SaveCipher::EncodeString(std::string_view content) const {
  return useEncryption ? Crypto::EncryptAesCbc(key, iv, AsBytes(content)) : Bytes(content.begin(), content.end());
}

std::string SaveCipher::DecodeString(ByteView data) const {
  std::string text(useEncryption ? AsText(Crypto::DecryptAesCbc(key, iv, data)) : AsText(data));
  // The bytes EF BB BF ahead of "{" are dropped, so the parser's text begins at "{".
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

// Keyed even when encryption is off, so plain files carry a digest too.
Bytes SaveCipher::GetHmac(ByteView data) const { return Crypto::HmacSha1(key, data); }

REGISTER_TYPE(EncryptionService, Component);

void EncryptionService::Describe(Type<EncryptionService>& type) {
  type.Fields<&EncryptionService::password, &EncryptionService::passwordSalt, &EncryptionService::ivPassword,
              &EncryptionService::ivSalt, &EncryptionService::keySize, &EncryptionService::ivSize,
              &EncryptionService::useEncryption>();
}

std::shared_ptr<const SaveCipher> EncryptionService::Cipher() {
  const Ref<EncryptionService> service = Instance();
  return service ? service->codec : nullptr;
}

void EncryptionService::OnWake() {
  // If a derivation or the size check throws, codec stays null and so does Cipher().
  codec = std::make_shared<SaveCipher>(Derive(password, passwordSalt, keySize), Derive(ivPassword, ivSalt, ivSize),
                                       useEncryption);
}

}  // namespace server
