#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/states/task.h"

namespace data {

/// The start-up step that lets tables from the content bundles stand in for the shipped ones.
class DataPreloadTask : public Component, public ITask {
 public:
  struct DataItem {
    static void Describe(Type<DataItem>& type);

    std::string path;
    /// The container to read it as.
    std::string typeName;
  };

  static void Describe(Type<DataPreloadTask>& type);

  float Progress() const override { return progress; }
  bool IsDone() const override { return done; }
  void StartTask() override;

 private:
  void OnCheckContent() override;
  void OnStart() override;

  Routine ReadShippedTables();
  Routine PreloadAll();
  Routine Preload(DataItem item);
  void OnAssetBundleFailed(const DataItem& item);
  void OnTablesBroken(const std::string& fault);

  std::string messageBoxName;
  std::vector<DataItem> dataList;
  float progress = 0;
  bool done = false;
  bool shippedTablesRead = false;
  /// A table read but unsound: the step shows its fault and never ends.
  bool broken = false;
};

}  // namespace data
