/*
 * Registers a recipe for each music and sound source, which reads the JSON, renders it and encodes
 * a WAV.
 */
#include <mutex>

#include "audio/orchestra.h"
#include "audio/patch.h"
#include "bake.h"
#include "engine/assets/content.h"

namespace bake {
namespace {

constexpr int kRevision = 1;
constexpr std::string_view kEnding = ".json";

/// Reflection is not made for threads.
std::mutex readingMutex;

template <class Source>
Source ReadSource(const Baker& baker, const std::string& file) {
  // Held only while reading, so that rendering can go on in parallel.
  const std::lock_guard lock(readingMutex);
  Source source;
  if (!engine::ContentReader(file).Read(source, engine::Json::Parse(baker.Read(file)))) {
    throw std::runtime_error("has faults");
  }
  return source;
}

template <class Source>
void AddClips(Baker& baker, std::string_view folder, engine::Wave (*render)(const Source&)) {
  for (const std::string& file : baker.Sources(folder, kEnding)) {
    // Keeps the slash: "music/theme.json" gives "/theme" and so "audio/theme.wav". Music and
    // sounds share that folder, so a name must not occur in both.
    const std::string name = file.substr(folder.size(), file.size() - folder.size() - kEnding.size());
    // The recipe runs after this loop, so it copies the names and refers only to the baker, which
    // must outlive it.
    baker.Add(
        {file, {file}, kRevision, [&baker, file, name, render] {
           return std::vector<BakedFile>{{"audio" + name + ".wav", render(ReadSource<Source>(baker, file)).Encode()}};
         }});
  }
}

void AddAudio(Baker& baker) {
  AddClips<Score>(baker, "music", [](const Score& score) { return Perform(score.Arrange()); });
  AddClips<Patch>(baker, "sounds", [](const Patch& patch) { return patch.Render(); });
}

const Step kAudio(AddAudio);

}  // namespace
}  // namespace bake
