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
  ASSERT_TRUE(panel && circle);
  const std::weak_ptr<const Texture> page = panel->GetTexture();
  EXPECT_EQ(circle->GetTexture(), page.lock());

  ChangeMainScene();
  EXPECT_TRUE(page.expired());
  EXPECT_EQ(panel->GetTexture()->Width(), circle->GetTexture()->Width());
  EXPECT_EQ(panel->GetTexture(), circle->GetTexture());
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
