/*
 * Checks three small helpers on the bare engine, without booting the game: the object pool, the
 * two kinds of singleton and the loading of pictures from files.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/util/file_tool.h"
#include "app/util/object_pool.h"
#include "app/util/singleton.h"
#include "engine/scene/node.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using HelpersTest = EngineTest;

struct Found : Singleton<Found> {};
struct Registered : DestroyableSingleton<Registered> {};

TEST_F(HelpersTest, PoolsReuseTheLastReleased) {
  int released = 0;
  ObjectPool<int> pool({}, [&](auto&) { ++released; });
  const auto first = pool.Obtain(), second = pool.Obtain();
  // Releasing second twice counts once, hence 2 and not 3. Were it stored twice, two later callers
  // would share one object.
  for (const auto& spark : {first, second, second}) pool.Release(spark);
  EXPECT_EQ(released, 2);
  EXPECT_EQ(pool.Obtain(), second);
  EXPECT_EQ(pool.CountAll(), 2);
}

TEST_F(HelpersTest, SingletonsFollowTheirObjects) {
  const Node node = Node("One").With<Found>().With<Registered>();
  const Ref<Object> first = node.Instantiate(), twin = node.Instantiate();
  // The twin is refused with a logged exception and is gone after this frame, while the first
  // object stays the instance.
  Frames(1);
  EXPECT_THAT(log.TakeExceptions(), ElementsAre(testing::HasSubstr("already exists")));
  EXPECT_FALSE(twin);
  EXPECT_EQ(Registered::Instance(), first->Get<Registered>());
  EXPECT_EQ(Found::Instance(), first->Get<Found>());

  // Once the first is destroyed its place is free, so a new object registers without being
  // refused.
  first->DestroyNow();
  const Ref<Object> next = node.Instantiate();
  EXPECT_EQ(Registered::Instance(), next->Get<Registered>());
  EXPECT_EQ(Found::Instance(), next->Get<Found>());
}

TEST_F(HelpersTest, AFileThatIsNoPictureLoadsAsNone) {
  const TempFolder folder;
  // The unnamed stream closes at the end of this statement, so the text is on disk before it is
  // loaded.
  std::ofstream(folder / "file") << "a=1";
  EXPECT_FALSE(FileTool::LoadTexture(folder / "file"));
  EXPECT_FALSE(FileTool::LoadTexture(folder / "missing"));
}

}  // namespace
}  // namespace marvolune
