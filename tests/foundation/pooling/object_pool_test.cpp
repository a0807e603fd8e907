#include "foundation/pooling/object_pool.h"

#include "engine/assets/content.h"
#include "support/engine_test.h"

namespace foundation {

struct PooledSpark : Component, IPooledObject {
  void InitInstance() override {
    ++lives;
    if (onLife) onLife(*this);
  }

  int lives = 0;
  std::function<void(PooledSpark&)> onLife;
};
REGISTER_TYPE(PooledSpark, Component);

namespace {

class ObjectPoolTest : public EngineTest {
 protected:
  ObjectPoolTest() {
    Content::Mount("templates/Spark.json", R"({"PooledSpark": {}})");
    spark = Templates::Load("Spark");
  }

  void MakePool(std::string_view config) {
    pool = Spawn(fmt::format(R"({{"ObjectPool": {{"templateConfigList": [{{"objectTemplate": "@Spark", {}}}]}}}})",
                             config))
               ->GetComponent<ObjectPool>();
  }
  Ref<SceneObject> Take() { return pool->GetFreeObject(spark); }
  static size_t SparksAlive() { return Scenes::FindComponents<PooledSpark>(Inactive::Include).size(); }

  Ref<SceneObject> spark;
  Ref<ObjectPool> pool;
};

TEST_F(ObjectPoolTest, LendsWhatItPreloadedThenGrowsAndKeepsNoMoreThanItsCapacity) {
  MakePool(R"("preloadNumber": 1, "poolCapacity": 1)");
  pool->RegisterTemplate(spark, 50);
  EXPECT_EQ(SparksAlive(), 1u);
  const Ref<SceneObject> first = Take(), second = Take();
  EXPECT_TRUE(first->IsActiveInHierarchy() && !first->Parent());
  EXPECT_EQ(SparksAlive(), 2u);

  for (const auto& instance : {first, first, second})
    instance->GetComponent<PooledSpark>()->Pool()->SetFreeObject(instance);
  Step();
  EXPECT_FALSE(second);
  EXPECT_FALSE(first->Active());
  EXPECT_TRUE(Take() == first);
  EXPECT_FALSE(Take() == first);
}

TEST_F(ObjectPoolTest, WithoutGrowthItTakesBackTheOldestThatStillLives) {
  MakePool(R"("preloadNumber": 2, "willGrow": false)");
  const Ref<SceneObject> first = Take(), second = Take();
  EXPECT_FALSE(pool->CheckTemplateHasValidObject(spark));
  EXPECT_TRUE(Take() == first);
  EXPECT_EQ(first->GetComponent<PooledSpark>()->lives, 2);

  Destroy(second);
  Step();
  EXPECT_TRUE(Take() == first);
  Destroy(first);
  Step();
  EXPECT_FALSE(Take());
}

/// A new life may ask the pool for another spark, or hand itself straight back.
TEST_F(ObjectPoolTest, ANewLifeThatCallsThePoolIsNeitherGivenItselfNorListedTwice) {
  MakePool(R"("preloadNumber": 1, "willGrow": false)");
  const auto only = pool->TemplateDictionary().At(spark);
  const Ref<SceneObject> instance = Take();
  const Ref<PooledSpark> life = instance->GetComponent<PooledSpark>();

  Ref<SceneObject> chained = instance;
  life->onLife = [&](PooledSpark&) { chained = Take(); };
  EXPECT_TRUE(Take() == instance);
  EXPECT_FALSE(chained);

  life->onLife = [&](PooledSpark& self) { pool->SetFreeObject(self.Self()); };
  EXPECT_TRUE(Take() == instance);
  EXPECT_FALSE(instance->Active());
  EXPECT_TRUE(only->ContainsValidObject());
  life->onLife = nullptr;
  EXPECT_TRUE(Take() == instance);
  EXPECT_FALSE(only->ContainsValidObject());
  EXPECT_EQ(life->lives, 4);
}

TEST_F(ObjectPoolTest, ReleasedInstancesGoOneEachFrameAndStrangersAtOnce) {
  MakePool(R"("preloadNumber": 2)");
  pool->TemplateDictionary().At(spark)->PreloadExtraNumber(1);
  EXPECT_EQ(pool->GetPreloadNumber(spark), 3);
  pool->ReleaseInstance(spark);
  for (const size_t left : {2u, 1u, 0u}) {
    Step();
    EXPECT_EQ(SparksAlive(), left);
  }

  const Ref<SceneObject> stranger = Take();
  EXPECT_EQ(stranger->GetComponent<PooledSpark>()->lives, 1);
  pool->SetFreeObject(stranger);
  Step();
  EXPECT_FALSE(stranger);
}

TEST_F(ObjectPoolTest, AfterReleasingAllWhatWasInUseLivesUntilItComesBack) {
  MakePool(R"("preloadNumber": 2)");
  const Ref<SceneObject> inUse = Take();
  pool->ReleaseAllInstance();
  Step(3);
  EXPECT_EQ(SparksAlive(), 1u);
  pool->SetFreeObject(inUse);
  Step();
  EXPECT_FALSE(inUse);
  EXPECT_TRUE(pool->CheckTemplateInPool(spark));
}

}  // namespace
}  // namespace foundation
