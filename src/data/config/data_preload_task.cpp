#include "data/config/data_preload_task.h"

#include <future>

#include "client/session/network_hold_manager.h"
#include "data/config/data_manager.h"
#include "data/config/game_data_set.h"
#include "data/texts/row_texts.h"
#include "engine/assets/content_bundles.h"
#include "engine/core/text.h"
#include "foundation/states/startup_reports.h"

namespace data {
namespace {

/// The table "Common/RuneData" is the asset "RuneData" of the bundle "data/common".
std::shared_ptr<BundleRequest> RequestTable(const std::string& path) {
  const std::string fullPath = fmt::format("{0}/{1}", DataManager::BaseDirectory, path);
  const size_t slash = fullPath.rfind('/');
  return ContentBundles::Instance().LoadText(Text::ToLower(fullPath.substr(0, slash)), fullPath.substr(slash + 1));
}

/// Parsing is most of the reading of a large table (8.4 M of the weapons' 13.4 M instructions) and needs nothing of
/// the game, so a worker does it while a frame goes by.
std::future<Json> ParseOnWorker(std::string asset, std::string path) {
  return std::async(std::launch::async,
                    [asset = std::move(asset), path = std::move(path), format = DataManager::Instance().fileFormat] {
                      return DataManager::Parse(asset, format, path);
                    });
}

/// The fault that keeps the bundle's table out, with its file, row and field.
std::optional<std::string> TryPreLoad(const DataPreloadTask::DataItem& item, std::future<Json>& parsed) {
  const TypeInfo* type = TypeInfo::Find(item.typeName);
  if (!type) return fmt::format("dataList: there is no class {0}", item.typeName);
  try {
    DataManager::Instance().PreLoadParsed(item.path, *type, parsed.get());
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

/// The path and class of each shipped table, in the order that the indexing reads them.
std::vector<std::pair<std::string, const TypeInfo*>> TableFiles() {
  std::vector<std::pair<std::string, const TypeInfo*>> files;
  ForEachTable([&]<class Container> { files.emplace_back(Container::kPath, &TypeOf<Container>()); });
  return files;
}

/// A table that fails is not kept, and is read again when the tables are indexed, which tells its fault.
void TryRead(const std::string& path, const TypeInfo& type) {
  try {
    DataManager::Instance().Load(path, type);
  } catch (const std::exception&) {
  }
}

/// The fault that stops the tables from loading, with its file and field.
std::optional<std::string> LoadTables() {
  try {
    GameDataSet::Instance().Init();
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

REGISTER_TYPE(DataPreloadTask, Component, ITask);

void DataPreloadTask::DataItem::Describe(Type<DataItem>& type) { type.Fields<&DataItem::path, &DataItem::typeName>(); }

void DataPreloadTask::Describe(Type<DataPreloadTask>& type) {
  type.Fields<&DataPreloadTask::messageBoxName, &DataPreloadTask::dataList>();
}

void DataPreloadTask::OnCheckContent() {
  for (const DataItem& item : dataList) {
    if (!TypeInfo::Find(item.typeName)) Log::Error(this, "dataList: there is no class {0}", item.typeName);
  }
}

void DataPreloadTask::OnStart() { StartRoutine(ReadShippedTables()); }

void DataPreloadTask::StartTask() { StartRoutine(PreloadAll()); }

// While the steps before this one wait, the tables that no bundle can replace are read, two a frame: read all at once
// when the tables are indexed, they would stall the start screen for 7 to 10 ms. Two a frame is about as many frames as
// those steps take when no movie plays, and about a quarter of that stall at most. A fixed count, so that a start takes
// as many frames on every machine.
Routine DataPreloadTask::ReadShippedTables() {
  constexpr int kTablesAFrame = 2;
  int read = 0;
  for (const auto& [path, type] : TableFiles()) {
    if (std::ranges::find(dataList, path, &DataItem::path) != dataList.end()) continue;
    TryRead(path, *type);
    if (++read % kTablesAFrame == 0) co_await NextFrame();
  }
  shippedTablesRead = true;
}

Routine DataPreloadTask::PreloadAll() {
  StartupReports::Instance().showStatus(LocalizedText("Startup.Loading"));
  for (size_t index = 0; index < dataList.size(); ++index) {
    co_await Preload(dataList[index]);
    progress = static_cast<float>(index) / dataList.size();
  }
  // A broken table ends the start here: the login would read the save against it, and repair the documents by it.
  if (broken) co_return;
  co_await Until([this] { return shippedTablesRead; });
  if (const std::optional<std::string> fault = LoadTables()) {
    OnTablesBroken(*fault);
    co_return;
  }
  progress = 1;
  done = true;
}

// A table takes two frames: the one in which its bytes come, when they are parsed on a worker, and the next, when the
// parsed file is read into rows. The main thread waits for the worker only where the worker is slower than a frame.
Routine DataPreloadTask::Preload(DataItem item) {
  const std::shared_ptr<BundleRequest> request = RequestTable(item.path);
  if (request) co_await request->Done();
  std::optional<std::string> asset = request ? request->Text() : std::nullopt;
  if (const auto hold = client::NetworkHoldManager::Existing()) hold->CloseNetworkMessageBox();
  if (!asset) {
    OnAssetBundleFailed(item);
    co_await NextFrame();
    co_return;
  }
  std::future<Json> parsed = ParseOnWorker(std::move(*asset), item.path);
  co_await NextFrame();
  if (const std::optional<std::string> fault = TryPreLoad(item, parsed)) OnTablesBroken(*fault);
}

void DataPreloadTask::OnTablesBroken(const std::string& fault) {
  Log::Error("{0}", fault);
  broken = true;
  StartupReports::Instance().showFailure(*this, messageBoxName, LocalizedText("Startup.DataErrorTitle"),
                                         fmt::format("{0}\n{1}", LocalizedText("Startup.TablesBroken"), fault));
}

/// The box names the table, as it does for one that is broken: a player who reports the box reports which file it is.
void DataPreloadTask::OnAssetBundleFailed(const DataItem& item) {
  const std::string fault = fmt::format("Failed to load data {0}", item.path);
  Log::Error("{0}", fault);
  StartupReports::Instance().showFailure(*this, messageBoxName, LocalizedText("Startup.DataErrorTitle"),
                                         fmt::format("{0}\n{1}", LocalizedText("Startup.TablesBroken"), fault));
}

}  // namespace data
