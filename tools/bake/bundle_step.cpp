/*
 * Repackages the JSON tables of the content as asset bundles, one for each folder, and writes a
 * version file that lists the assets of each bundle.
 */
#include <fmt/format.h>

#include "bake.h"
#include "engine/core/json.h"
#include "engine/core/text.h"

namespace bake {
namespace {

using engine::Json;

constexpr int kRevision = 1;
constexpr std::string_view kFolder = "tables";
constexpr std::string_view kEnding = ".json";

/// "tables/Data/Common/DropData.json" is the asset "DropData" of the bundle "data/common".
std::vector<BakedFile> PackTables(const Baker& baker, const std::vector<std::string>& tables) {
  std::vector<BakedFile> files;
  Json bundles = Json::Members{};
  for (const std::string& table : tables) {
    // Cuts off the folder, its slash and the ending, which leaves "Data/Common/DropData" of the
    // example above.
    const std::string path = table.substr(kFolder.size() + 1, table.size() - kFolder.size() - 1 - kEnding.size());
    const size_t slash = path.rfind('/');
    // A table that lies directly in the folder has no bundle to go into and is left out.
    if (slash == path.npos) continue;
    const std::string bundle = engine::Text::ToLower(path.substr(0, slash));
    const std::string asset = path.substr(slash + 1);
    if (!bundles.Find(bundle)) bundles.Set(bundle, Json::Array{});
    bundles.Find(bundle)->AsArray().emplace_back(asset);
    files.push_back({fmt::format("AssetBundles/{}/{}.json", bundle, asset), baker.Read(table)});
  }
  files.push_back({"AssetBundles/Version.json", Json(Json::Members{{"bundles", bundles}}).Dump(true)});
  return files;
}

void AddBundles(Baker& baker) {
  const std::vector<std::string> tables = baker.Sources(kFolder, kEnding);
  // The recipe holds its own copy of the list, because it runs after this function has returned.
  baker.Add({"bundles", tables, kRevision, [&baker, tables] { return PackTables(baker, tables); }});
}

const Step kBundles(AddBundles);

}  // namespace
}  // namespace bake
