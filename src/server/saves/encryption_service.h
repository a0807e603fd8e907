#pragma once

#include "engine/core/bytes.h"
#include "foundation/singletons.h"

namespace server {

/// Turns a document's text into the body of a save file and back. It never changes, so any thread may use it.
class SaveCipher {
 public:
  /// Throws CryptoError for sizes that AES does not accept.
  SaveCipher(Bytes key, Bytes iv, bool useEncryption);

  Bytes EncodeString(std::string_view content) const;
  std::string DecodeString(ByteView data) const;
  Bytes GetHmac(ByteView data) const;

 private:
  Bytes key;
  Bytes iv;
  bool useEncryption;
};

/// Derives the save files' cipher from its pass phrases. Changing any of them makes every existing save unreadable.
class EncryptionService : public Component, public SceneSingleton<EncryptionService> {
 public:
  static void Describe(Type<EncryptionService>& type);
  /// The scene's cipher. Null, after an error, when there is no service or its settings are unusable.
  static std::shared_ptr<const SaveCipher> Cipher();

 private:
  void OnWake() override;

  std::string password;
  std::string passwordSalt;
  std::string ivPassword;
  std::string ivSalt;
  int keySize = 32;
  int ivSize = 16;
  bool useEncryption = true;
  std::shared_ptr<const SaveCipher> codec;
};

}  // namespace server
