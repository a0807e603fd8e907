/*
 * Compares meshes read from baked files with meshes built from their sources, and checks when the
 * loader has to choose building. A bake must equal a fresh build, and must be passed over when a
 * source has changed or the file is damaged. The last test covers the record of source files
 * behind an asset, which has to be complete even for parts loaded earlier.
 */
#include <regex>

#include "engine/assets/content.h"
#include "engine/assets/mesh_file.h"
#include "engine/assets/mesh_loader.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BakedMeshTest : public EngineTest {
 protected:
  // Reads the baked file directly, past the loader and its comparison with the sources. The result
  // is empty both when there is no file and when it cannot be read.
  static std::optional<Mesh> Baked(const std::string& path) {
    const std::optional<std::string> file = Content::Read(BakedMeshFile(path));
    return file ? MeshFile::Read(*file) : std::nullopt;
  }
};

TEST_F(BakedMeshTest, TheBakeHoldsWhatTheGameWouldBuild) {
  for (const char* path : {"Room/Prison/Start", "Room/Prison/Start#0", "Room/Hub/Square", "Room/City/Exit#1",
                           "Hero/Knight", "Enemy/ChomperAdult", "Palette"}) {
    const std::optional<Mesh> baked = Baked(path);
    ASSERT_TRUE(baked) << path << " is not baked";
    const std::shared_ptr<Mesh> built = BuildMesh(path);
    EXPECT_TRUE(MeshFile::Same(*baked, *built)) << path;
    EXPECT_TRUE(MeshFile::Same(*Assets::Load<Mesh>(path), *built)) << path;
  }
}

TEST_F(BakedMeshTest, AMeshWhoseSourcesHaveChangedSinceTheBakeIsBuiltAgain) {
  // The room and the barrel both take colours from the common palette.
  const std::optional<std::string> palette = Content::Read("models/Palette.json");
  ASSERT_TRUE(palette);
  // Each colour written in the palette changes, so a loader that still took the bake would return
  // the old vertex colours. Paths listed below need a readable bake, as the result of Baked is
  // dereferenced.
  Content::Mount("models/Palette.json", std::regex_replace(*palette, std::regex("#[0-9a-f]{6}"), "#ff00ff"));
  for (const char* path : {"Room/Prison/Start", "Prop/Barrel"}) {
    const std::shared_ptr<Mesh> loaded = Assets::Load<Mesh>(path);
    EXPECT_TRUE(MeshFile::Same(*loaded, *BuildMesh(path))) << path;
    EXPECT_FALSE(MeshFile::Same(*loaded, *Baked(path))) << path;
  }
}

TEST_F(BakedMeshTest, ADamagedFileReadsAsNothingAndTheMeshIsBuilt) {
  const std::string whole = MeshFile::Write(*BuildMesh("Prop/Barrel"), std::vector<MeshFile::Source>{});
  ASSERT_TRUE(MeshFile::Read(whole));
  std::string wrongIndex = whole;
  // The length stays right here, so a check of sizes alone would let this one through.
  wrongIndex[wrongIndex.size() - 1] ^= 0x5a;
  for (const std::string& damaged :
       {whole.substr(0, 3), whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1), whole + "x",
        "X" + whole.substr(1), wrongIndex}) {
    EXPECT_FALSE(MeshFile::Read(damaged)) << damaged.size();
  }
  Content::Mount(BakedMeshFile("Prop/Barrel"), whole.substr(0, whole.size() / 2));
  EXPECT_TRUE(MeshFile::Same(*Assets::Load<Mesh>("Prop/Barrel"), *BuildMesh("Prop/Barrel")));
  // ElementsAre with one matcher also demands that there is no second warning.
  EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("is damaged")));
}

TEST_F(BakedMeshTest, TheFilesBehindAnAssetIncludeAllThatItLoadedEvenWhenItWasLoadedBefore) {
  Content::Mount("rigs/TrialRig.json", R"({"joints": {"Root": {}}})");
  Content::Mount("models/TrialBase.json", R"({"rig": "TrialRig", "shapes": [{"box": 1, "color": "iron"}]})");
  Content::Mount("models/TrialPart.json", R"({"shapes": [{"sphere": 1, "color": "#ffffff"}]})");
  Content::Mount("models/Trial.json", R"({"base": "TrialBase", "shapes": [{"model": "TrialPart"}]})");
  const std::vector<std::string> expected{"models/Palette.json", "models/Trial.json", "models/TrialBase.json",
                                          "models/TrialPart.json", "rigs/TrialRig.json"};
  // In the second round the rig, base and part may come from memory, and must be listed all the
  // same. The palette is among the files because "iron" is a named colour.
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(Content::FilesBehind([] { BuildMesh("Trial"); }), expected) << time;
  }
  EXPECT_THAT(Content::FilesBehind([] {}), IsEmpty());
}

}  // namespace
}  // namespace engine
