#include <gmock/gmock.h>

#include "app/util/file_tool.h"
#include "app/util/object_pool.h"
#include "app/util/singleton.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace marvolune {
namespace {

using testing::ElementsAre;
using HelpersTest = EngineTest;

struct Found : Singleton<Found> {};
struct Registered : DestroyableSingleton<Registered> {};

TEST_F(HelpersTest, PoolsReuseTheLastReleased) {
  int released = 0;
  GameObjectPool pool(Node("Spark"), {}, [&](auto&) { ++released; });
  const Ref<Object> first = pool.Obtain(), second = pool.Obtain();
  for (const auto& spark : {first, second, second}) pool.Release(spark);
  EXPECT_EQ(released, 2);
  EXPECT_EQ(pool.Obtain(), second);
  EXPECT_THAT((std::array{pool.CountAll(), pool.CountActive()}), ElementsAre(2, 1));

  const auto list = ListPool<int>::Obtain();
  list->push_back(1);
  ListPool<int>::Release(list);
  EXPECT_EQ(ListPool<int>::Obtain(), list);
  EXPECT_TRUE(list->empty());
}

TEST_F(HelpersTest, SingletonsFollowTheirObjects) {
  const Node node = Node("One").With<Found>().With<Registered>();
  const Ref<Object> first = node.Instantiate(), twin = node.Instantiate();
  Frames(1);
  EXPECT_THAT(log.TakeExceptions(), ElementsAre(testing::HasSubstr("already exists")));
  EXPECT_FALSE(twin);
  EXPECT_EQ(Registered::Instance(), first->Get<Registered>());
  EXPECT_EQ(Found::Instance(), first->Get<Found>());

  first->DestroyNow();
  const Ref<Object> next = node.Instantiate();
  EXPECT_EQ(Registered::Instance(), next->Get<Registered>());
  EXPECT_EQ(Found::Instance(), next->Get<Found>());
}

TEST_F(HelpersTest, TextFilesCarryAByteOrderMark) {
  const TempFolder folder;
  FileTool::WriteToFile("a=1\r\nb=2\n", folder / "file");
  EXPECT_TRUE(FileTool::ReadByte(folder / "file").starts_with("\xEF\xBB\xBF"));
  EXPECT_TRUE(FileTool::FindReplacePath(folder / "file", "b=", "b=3"));
  EXPECT_THAT(FileTool::ReadFileLines(folder / "file"), ElementsAre("a=1", "b=3"));
  EXPECT_EQ(FileTool::ReadFileString(folder / "missing"), "");
  EXPECT_FALSE(FileTool::LoadTexture(folder / "file"));
  EXPECT_THROW(FileTool::WriteToFile("", folder / "missing/file"), std::runtime_error);
}

TEST_F(HelpersTest, AFailedDownloadLeavesTheFileAlone) {
  const TempFolder folder;
  HttpServer server;
  server.Serve("/text", {"hello"});
  FileTool::DownloadUrlText(server.Url() + "/text", folder / "file");
  EXPECT_THROW(FileTool::DownloadUrlText(server.Url() + "/none", folder / "file"), std::runtime_error);
  EXPECT_EQ(FileTool::ReadFileString(folder / "file"), "hello");
}

}  // namespace
}  // namespace marvolune
