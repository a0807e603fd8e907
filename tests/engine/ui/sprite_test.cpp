/*
 * Checks how sprites share the textures of their atlas pages and how a page survives being written
 * and read. Sprites outlive a change of scene, but the page they draw from is dropped with it
 * unless someone holds it, and GetTexture then reads it again.
 */
#include "engine/ui/sprites/sprite.h"

#include "engine/assets/content.h"
#include "engine/render/texture.h"
#include "engine/ui/sprites/atlas_page.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class SpriteTest : public EngineTest {
 protected:
  // The scene is empty, so loading it brings in nothing that could hold a page.
  SpriteTest() { Content::Mount("scenes/Next.json", "{}"); }

  void ChangeMainScene() {
    Scenes::Load("Next");
    Step(2);
  }
};

TEST_F(SpriteTest, AnAtlasPageIsSharedWhileUsedAndGoesWithTheSceneThatUsedIt) {
  const std::shared_ptr<Sprite> panel = Sprite::Find("Panel"), circle = Sprite::Find("Circle");
  const std::shared_ptr<Sprite> rune = Sprite::Find("FxRune");
  ASSERT_TRUE(panel && circle && rune);
  // Weak, since a strong pointer would itself keep the page alive through the change of scene.
  const std::weak_ptr<const Texture> page = panel->GetTexture();
  EXPECT_EQ(circle->GetTexture(), page.lock());
  const std::weak_ptr<const Texture> otherPage = rune->GetTexture();
  EXPECT_NE(otherPage.lock(), page.lock());

  ChangeMainScene();
  EXPECT_TRUE(page.expired());
  EXPECT_TRUE(otherPage.expired());
  // Each shows its page as read again, not the one that went, nor the other's.
  EXPECT_EQ(panel->GetTexture()->Width(), circle->GetTexture()->Width());
  EXPECT_EQ(panel->GetTexture(), circle->GetTexture());
  EXPECT_NE(rune->GetTexture(), panel->GetTexture());
  EXPECT_EQ(rune->GetTexture(), Sprite::Find("FxWarnCircle")->GetTexture());
}

TEST_F(SpriteTest, APageThatIsStillHeldIsNotReadAgain) {
  const std::shared_ptr<Sprite> panel = Sprite::Find("Panel");
  const std::shared_ptr<const Texture> held = panel->GetTexture();
  ChangeMainScene();
  ChangeMainScene();
  EXPECT_EQ(panel->GetTexture(), held);
}

TEST(AtlasPageTest, APageReadsBackAsItsPixelsAndADamagedOneAsNothing) {
  std::vector<Pixel> pixels(6 * 5);
  // The channels run at different rates, so a swapped channel or shifted row shows. The highest is
  // 3 * 29 = 87, which still fits a byte.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = {uint8_t(i), uint8_t(3 * i), 7, uint8_t(255 - i)};
  // The last row is left out.
  const std::string file = AtlasPage::Write(6, 4, pixels);
  const std::optional<AtlasPage::Unpacked> read = AtlasPage::Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->width, 6);
  EXPECT_EQ(read->height, 4);
  // Of the 30 pixels given, a page of 6 x 4 takes the first 24.
  EXPECT_EQ(read->pixels, std::vector(pixels.begin(), pixels.begin() + 24));

  std::string tooWide = file;
  tooWide[8] = '\x7f';
  tooWide[9] = '\x7f';
  // A page must match its file exactly: one byte too few or too many is refused, just like a wrong
  // first byte.
  for (const std::string& damaged : {std::string(), file.substr(0, 12), file.substr(0, file.size() - 1),
                                     "X" + file.substr(1), tooWide, file + "x"}) {
    EXPECT_FALSE(AtlasPage::Read(damaged)) << damaged.size();
  }
}

}  // namespace
}  // namespace engine
