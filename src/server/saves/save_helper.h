#pragma once

#include "data/saves/document_checks.h"
#include "engine/core/function_ref.h"
#include "engine/system/files.h"
#include "foundation/serialization/json_extension.h"
#include "server/saves/encryption_service.h"

/// The layout of a save file: the enciphered JSON text, then the digest of those bytes. Whatever happens, a write
/// leaves the old file or the new one. The functions that take a text are safe on any thread.
namespace server::SaveHelper {

inline constexpr size_t HMAC_LENGTH = 20;

/// ".../_Player.json" for ".../Player.json".
std::string GetBackupPath(const std::string& path);

/// The whole file for a text.
std::string Seal(std::string_view text, const SaveCipher& cipher);
bool PassesDigest(std::string_view file, const SaveCipher& cipher);

void WriteText(const std::string& path, std::string_view text, const SaveCipher& cipher);
/// Hands the text to `parse`. A file that is damaged, or that `parse` throws on, is logged; a missing one is not.
void ReadText(const std::string& path, const SaveCipher& cipher, FunctionRef<void(const std::string&)> parse);

template <class T>
std::string ToText(const T& document) {
  return JsonExtension::ToJson(document, JsonExtension::Formatting::None, JsonExtension::kEnumNames);
}

/// Throws when the file cannot be written.
template <class T>
void Save(const T& document, const std::string& path) {
  const auto cipher = EncryptionService::Cipher();
  if (!cipher) throw std::runtime_error("There is no cipher for " + path);
  WriteText(path, ToText(document), *cipher);
}

/// What a save document of its version must hold. A file of an older version lacks what later ones added, which the
/// steps of the upgrade fill in.
enum class Form : int { Current, Older };

/// Null when the file is missing or unreadable, or a save document in it holds what no save can.
template <class T>
std::shared_ptr<T> Load(const std::string& path, Form form = Form::Current) {
  std::shared_ptr<T> document;
  if (const auto cipher = EncryptionService::Cipher()) {
    ReadText(path, *cipher, [&](const std::string& text) {
      const Json tree = Json::Parse(text);
      auto read = JsonExtension::FromTree<std::shared_ptr<T>>(tree);
      if constexpr (requires { data::FaultOf(*read); }) {
        if (!read) throw JsonError("the document is null");
        if (form == Form::Current) {
          if (const auto missing = data::MissingMemberOf(tree, WriteJson(*read))) throw JsonError(*missing);
        }
        if (const auto fault = data::FaultOf(*read)) throw JsonError(*fault);
      }
      document = std::move(read);
    });
  }
  return document;
}

/// Null, and nothing logged, when there is no such file.
template <class T>
std::shared_ptr<T> TryLoadFromJson(const std::string& path, Form form = Form::Current) {
  return Files::Exists(path) ? Load<T>(path, form) : nullptr;
}

/// Falls back on the file's backup.
template <class T>
std::shared_ptr<T> LoadFromJson(const std::string& path, Form form = Form::Current) {
  const auto document = TryLoadFromJson<T>(path, form);
  return document ? document : TryLoadFromJson<T>(GetBackupPath(path), form);
}

}  // namespace server::SaveHelper
