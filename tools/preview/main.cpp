/*
 * Renders the resources named on the command line with an engine that has no window, and saves one
 * PNG. Each resource yields subjects, each subject cells, and the cells are laid out on a sheet
 * unless there is just one.
 */
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/drawing.h"
#include "engine/system/files.h"
#include "engine/system/headless_host.h"
#include "shoots.h"

namespace preview {
namespace {

using namespace engine;

constexpr int kWidestSheet = 1950;

void Draw(const Options& options, const std::string& dataDirectory) {
  // The engine lives only as long as this call, so it is gone before main removes its data
  // directory.
  const Engine engine(std::make_unique<HeadlessHost>(HeadlessHost::Settings{.dataDirectory = dataDirectory}));
  std::vector<Subject> subjects;
  for (const std::string& resource : options.resources) {
    std::ranges::move(Subject::Find(resource), std::back_inserter(subjects));
  }
  std::vector<Cell> cells;
  for (const Subject& subject : subjects) {
    std::ranges::move(Shoot(subject, options, subjects.size() == 1), std::back_inserter(cells));
  }
  if (cells.size() == 1) return SavePng(cells.front().picture, options.output);

  const bool hasStrips = !options.clips.empty() || subjects.front().kind == Subject::Kind::Effect;
  // The first cell's width stands for all: at 400 pixels 4 fit, and one wider than the sheet still
  // gets a column.
  const int fitting = std::max(1, kWidestSheet / cells.front().picture.Width());
  SavePng(MakeSheet(cells, options.columns.value_or(hasStrips ? options.frames : fitting)), options.output);
}

}  // namespace
}  // namespace preview

int main(int argc, char** argv) {
  using namespace engine;
  preview::Options options;
  try {
    options = preview::Options::Parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "{}\n{}", error.what(), preview::Options::kUsage);
    return 2;
  }
  const std::string dataDirectory = Files::CreateTemporaryDirectory();
  Guarded(nullptr, [&] { preview::Draw(options, dataDirectory); });
  Files::Remove(dataDirectory);
  // Errors logged while drawing decide the exit code; 2 is kept for bad arguments.
  return Log::ErrorCount() == 0 ? 0 : 1;
}
