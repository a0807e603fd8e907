// Turns the content that is written as text (sprites, sounds, music, meshes) into the files that the game loads.
#include <fmt/format.h>

#include "bake.h"
#include "engine/assets/content.h"
#include "engine/system/files.h"

int main() {
  const std::string folder = engine::Files::ProgramDirectory();
  engine::Content::SetSourceDirectory(folder + "/content");
  bake::Baker baker(folder + "/content", folder + "/baked");
  bake::Step::AddAll(baker);
  const std::vector<std::string> errors = baker.Run();
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  return errors.empty() ? 0 : 1;
}
