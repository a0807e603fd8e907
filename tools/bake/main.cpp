// Turns the content that is written as text (sprites, sounds, music) into the files that the game loads.
#include <fmt/format.h>

#include "bake.h"
#include "engine/system/files.h"

int main() {
  const std::string folder = engine::Files::ProgramDirectory();
  bake::Baker baker(folder + "/content", folder + "/baked");
  bake::Step::AddAll(baker);
  const std::vector<std::string> errors = baker.Run();
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  return errors.empty() ? 0 : 1;
}
