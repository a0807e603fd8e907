#include "engine/ui/text/text_mesh.h"

#include "engine/render/batch.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TextMeshTest : public EngineTest {};

// A fade rewrites the colours of a built mesh alone, and must give each glyph of each layer what a mesh built in the
// new colour gives it, markup colours and their alpha included.
TEST_F(TextMeshTest, ARecolouredMeshIsTheMeshBuiltInThatColour) {
  struct Case {
    std::string_view text;
    TextEffects effects;
  };
  const Case cases[] = {
      {"12", {}},
      {"a <color=#00ff0080>b</color> c", {.outline = 2}},
      {"十<color=red>二</color>", {.outline = 1, .shadow = 2}},
  };
  const Color built{1, 0.5f, 0.25f, 1}, faded = Color{0.2f, 0.4f, 1}.WithAlpha(0.3f);
  for (const Case& test : cases) {
    const TextLayout layout = TextLayout::Of(test.text, {.fontSize = 30});
    Batch expected, recolored;
    BuildTextMesh(layout, faded, test.effects, 1, expected);
    BuildTextMesh(layout, built, test.effects, 1, recolored);
    ASSERT_NE(recolored.vertices, expected.vertices) << test.text;
    EXPECT_TRUE(RecolorTextMesh(layout, faded, test.effects, recolored.vertices)) << test.text;
    EXPECT_EQ(recolored.vertices, expected.vertices) << test.text;
  }
  Batch other;
  BuildTextMesh(TextLayout::Of("123", {.fontSize = 30}), built, {}, 1, other);
  const std::vector<BatchVertex> before = other.vertices;
  EXPECT_FALSE(RecolorTextMesh(TextLayout::Of("12", {.fontSize = 30}), faded, {}, other.vertices));
  EXPECT_EQ(other.vertices, before);
}

}  // namespace
}  // namespace engine
