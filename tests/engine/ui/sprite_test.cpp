#include "engine/ui/sprites/sprite.h"

#include "engine/assets/content.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class SpriteTest : public EngineTest {
 protected:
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

}  // namespace
}  // namespace engine
