#include "data/config/data_manager.h"

#include "data/config/table.h"
#include "data/texts/row_texts.h"
#include "engine/assets/content.h"

namespace data {

engine::Instance DataManager::Load(const std::string& path, const TypeInfo& type) {
  const engine::Instance* cached = dataDictionary.Find(path);
  if (!cached) return dataDictionary.Add(path, LoadFromResources(path, type));
  if (*cached && cached->Class().Id() != type.Id()) {
    Log::Error("Type not match, loaded={0}, expected={1}", cached->Class().Name(), type.Name());
    return {};
  }
  return *cached;
}

void DataManager::PreLoad(const std::string& path, const TypeInfo& type, std::string_view asset) {
  engine::Instance loaded = Deserialize(asset, type, path);
  if (dataDictionary.Contains(path)) Log::Warning("Replace data {0}", path);
  dataDictionary[path] = std::move(loaded);
}

engine::Instance DataManager::LoadFromResources(const std::string& path, const TypeInfo& type) const {
  const std::string fullPath = fmt::format("{0}/{1}", BaseDirectory, path);
  const std::string file = "tables/" + fullPath + (fileFormat == FileFormat::Bson ? ".bson" : ".json");
  const std::optional<std::string> asset = Content::Read(file);
  if (!asset) {
    Log::Error("File {0} is not found.", fullPath);
    return {};
  }
  return Deserialize(*asset, type, file);
}

engine::Instance DataManager::Deserialize(std::string_view asset, const TypeInfo& type, const std::string& name) const {
  Json json;
  try {
    json = Parse(asset);
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("{0}: {1}", name, error.what()));
  }
  InsertTexts(json, name);

  const engine::Instance loaded = type.Create();
  ContentReader reader(name);
  reader.Within("", [&] { reader.ReadRecord(type, loaded.Address(), json); });
  if (reader.HasFailed()) throw JsonError(fmt::format("{0} is no valid {1}", name, type.Name()));
  return loaded;
}

Json DataManager::Parse(std::string_view asset) const {
  if (fileFormat == FileFormat::Json) return Json::Parse(asset);
  if (fileFormat == FileFormat::Bson) return Json::FromBson(AsBytes(asset));
  throw ConfigError("Unsupported FileFormat");
}

}  // namespace data
