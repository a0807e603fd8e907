#include "engine/system/preferences.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/engine.h"
#include "engine/system/files.h"

namespace engine::Preferences {
namespace {

/// Settings are not worth stopping the game for: a file that cannot be read or written is reported and passed over.
class Store : public Service<Store> {
 public:
  Store() {
    try {
      values = Json::Parse(Files::Read(Path()).value_or("{}")).AsObject();
    } catch (const std::runtime_error& error) {
      Log::Warning("Cannot read {0}: {1}", Path(), error.what());
    }
    saved = values;
  }
  ~Store() { Save(); }

  void Save() {
    if (values == saved) return;
    try {
      Files::CreateDirectories(folder);
      Files::WriteAtomically(Path(), values.Dump(true));
      saved = values;
      failing = false;
    } catch (const FileError& error) {
      // A full disk fails every save until there is room again; one line tells of it.
      if (!std::exchange(failing, true)) Log::Error("Cannot save the preferences: {0}", error.what());
    }
  }

  Json values = Json::Members{};

 private:
  std::string Path() const { return folder + "/Preferences.json"; }

  std::string folder = Engine::Current().GetHost().DataDirectory();
  Json saved;
  bool failing = false;
};

Json& Values() { return Store::Instance().values; }

}  // namespace

bool Has(std::string_view key) { return Values().Find(key) != nullptr; }

int GetInt(std::string_view key, int fallback) {
  const Json* value = Values().Find(key);
  return value && value->IsInteger() ? static_cast<int>(value->AsInteger()) : fallback;
}

std::string GetText(std::string_view key, std::string fallback) {
  const Json* value = Values().Find(key);
  return value && value->IsText() ? value->AsText() : std::move(fallback);
}

void SetInt(std::string_view key, int value) { Values().Set(key, value); }

void SetText(std::string_view key, std::string value) { Values().Set(key, std::move(value)); }

void Remove(std::string_view key) {
  std::erase_if(Values().AsObject(), [key](const auto& member) { return member.first == key; });
}

void Save() { Store::Instance().Save(); }

}  // namespace engine::Preferences
