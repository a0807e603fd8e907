/*
 * Loads data files into reflected objects and keeps them by path. Shipped files and newer
 * replacements both go through Parse, Build and Keep, which also sets aside the untranslated JSON
 * of files with texts. Retranslate later rebuilds from that JSON and assigns over the kept
 * objects. LoadFromResources and Deserialize bypass the cache, so their results are the caller's
 * own.
 */
#include "data/config/data_manager.h"

#include "data/config/table.h"
#include "data/texts/row_texts.h"
#include "engine/assets/content.h"

namespace data {
namespace {

// "Common/RuneData" becomes "tables/Data/Common/RuneData.json", or ".bson" for that format.
std::string ShippedFile(const std::string& path, DataManager::FileFormat format) {
  const char* extension = format == DataManager::FileFormat::Bson ? ".bson" : ".json";
  return fmt::format("tables/{0}/{1}{2}", DataManager::BaseDirectory, path, extension);
}

std::optional<std::string> ReadShipped(const std::string& file, const std::string& path) {
  std::optional<std::string> asset = Content::Read(file);
  if (!asset) Log::Error("File {0}/{1} is not found.", DataManager::BaseDirectory, path);
  return asset;
}

}  // namespace

engine::Instance DataManager::Load(const std::string& path, const TypeInfo& type) {
  const engine::Instance* cached = dataDictionary.Find(path);
  if (!cached) {
    const std::string file = ShippedFile(path, fileFormat);
    const std::optional<std::string> asset = ReadShipped(file, path);
    // A missing file is kept as null, so it is looked for and logged once. If parsing throws,
    // nothing is kept and the next call tries again.
    return dataDictionary.Add(path,
                              asset ? Keep(path, Parse(*asset, fileFormat, file), type, file) : engine::Instance());
  }
  if (*cached && cached->Class().Id() != type.Id()) {
    Log::Error("Type not match, loaded={0}, expected={1}", cached->Class().Name(), type.Name());
    return {};
  }
  return *cached;
}

void DataManager::PreLoad(const std::string& path, const TypeInfo& type, std::string_view asset) {
  PreLoadParsed(path, type, Parse(asset, fileFormat, path));
}

void DataManager::PreLoadParsed(const std::string& path, const TypeInfo& type, Json parsed) {
  // Built before the dictionary is touched, so a faulty replacement throws and leaves the kept
  // data in place.
  engine::Instance loaded = Keep(path, std::move(parsed), type, path);
  if (dataDictionary.Contains(path)) Log::Warning("Replace data {0}", path);
  dataDictionary[path] = std::move(loaded);
}

engine::Instance DataManager::LoadFromResources(const std::string& path, const TypeInfo& type) const {
  const std::string file = ShippedFile(path, fileFormat);
  const std::optional<std::string> asset = ReadShipped(file, path);
  return asset ? Deserialize(*asset, type, file) : engine::Instance();
}

engine::Instance DataManager::Deserialize(std::string_view asset, const TypeInfo& type, const std::string& name) const {
  return Build(Parse(asset, fileFormat, name), type, name, nullptr);
}

void DataManager::Retranslate() {
  for (const auto& [path, untranslated] : untranslatedFiles) {
    const engine::Instance* kept = dataDictionary.Find(path);
    const auto* assign = assigners.Find(path);
    // An assigner exists only for paths that went through the typed Load with a copy-assignable
    // class; others keep their texts.
    if (!kept || !*kept || !assign) continue;
    const engine::Instance translated = Build(untranslated, kept->Class(), path, nullptr);
    (*assign)(kept->Address(), translated.Address());
  }
}

engine::Instance DataManager::Keep(const std::string& path, Json json, const TypeInfo& type, const std::string& name) {
  Json untranslated;
  engine::Instance loaded = Build(std::move(json), type, name, &untranslated);
  // Removed even when nothing is added, or Retranslate would bring back the texts of a replaced
  // file.
  untranslatedFiles.Remove(path);
  if (!untranslated.IsNull()) untranslatedFiles.Add(path, std::move(untranslated));
  return loaded;
}

Json DataManager::Parse(std::string_view asset, FileFormat format, std::string_view name) {
  try {
    if (format == FileFormat::Json) return Json::Parse(asset);
    if (format == FileFormat::Bson) return Json::FromBson(AsBytes(asset));
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("{0}: {1}", name, error.what()));
  }
  // Reached for Binary, which has no reader.
  throw ConfigError("Unsupported FileFormat");
}

engine::Instance DataManager::Build(Json json, const TypeInfo& type, const std::string& name,
                                    Json* untranslated) const {
  InsertedTexts texts = InsertTexts(json, name);

  const engine::Instance loaded = type.Create();
  ContentReader reader(name);
  reader.Within("", [&] { reader.ReadRecord(type, loaded.Address(), json); });
  // Asked after the whole record has been read; the exception carries only the first fault.
  if (reader.HasFailed()) throw JsonError(reader.FirstFault());
  // A large table is given back as it is written rather than copied before: reading leaves its shape as it was.
  if (untranslated && texts.Any()) {
    // Puts the "@Key" texts back while the JSON is still here, so it must come before the move.
    texts.Restore();
    *untranslated = std::move(json);
  }
  return loaded;
}

}  // namespace data
