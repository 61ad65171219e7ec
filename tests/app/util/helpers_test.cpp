#include <gmock/gmock.h>

#include "app/util/async.h"
#include "app/util/file_tool.h"
#include "app/util/json_helper.h"
#include "app/util/object_pool.h"
#include "app/util/observable.h"
#include "app/util/singleton.h"
#include "app/util/string_tool.h"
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

TEST_F(HelpersTest, ADelayedCallEndsWithItsObject) {
  const Ref<Found> owner = Object::Create("Owner")->Add<Found>();
  int calls = 0;
  for (const double delay : {0.0, 0.5}) owner->StartRoutine(DelayToInvoke::DelayToInvokeDo([&] { ++calls; }, delay));
  EXPECT_EQ(calls, 0);
  Frames(1);
  owner->SetActive(false);
  RunFor(1);
  EXPECT_EQ(calls, 1);
}

TEST_F(HelpersTest, WorkOnAThreadReportsBackInAFrame) {
  Owner owner;
  std::thread::id worker;
  std::vector<std::string> failures;
  TaskAsyncHelper::RunAsync(
      owner, [] { return std::this_thread::get_id(); }, [&](std::thread::id id) { worker = id; });
  TaskAsyncHelper::RunAsync(
      owner, [] { throw std::runtime_error("broken"); }, [] { ADD_FAILURE(); });
  for (int i = 0; i < 5000 && (worker == std::thread::id() || failures.empty()); ++i) {
    usleep(1000);
    Frames(1);
    if (failures.empty()) failures = log.TakeExceptions();
  }
  EXPECT_THAT(worker, testing::Not(testing::AnyOf(std::thread::id(), std::this_thread::get_id())));
  EXPECT_THAT(failures, ElementsAre(testing::HasSubstr("broken")));
}

TEST(Observable, EachSubscriberGetsTheWholeMappedStream) {
  const auto texts = Observable<int>::Create([](const Subscriber<int>& subscriber) {
                       for (const int value : {1, 2}) subscriber.OnNext(value);
                       subscriber.OnCompleted();
                     }).Map([](int value) { return std::to_string(value * 2); });
  std::string seen;
  for (int i = 0; i < 2; ++i)
    texts.Subscribe({[&](const std::string& text) { seen += text; }, {}, [&] { seen += "."; }});
  EXPECT_EQ(seen, "24.24.");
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

TEST_F(HelpersTest, ListsAreLoggedTenToALine) {
  const auto numbers = JsonHelper::getJsonArray<int>("[0,1,2,3,4,5,6,7,8,9,10]");
  EXPECT_EQ(StringTool::IELogListStr(WriteValue(numbers), "Ids"), "Ids (len = 11)\n0,1,2,3,4,5,6,7,8,9,\n10,");
  StringTool::LogObjectAll(Json::Parse(R"({"inner":{"name":"a","deeper":{"x":1}}})"), 1);
  EXPECT_TRUE(log.Contains("name: a"));
  EXPECT_TRUE(log.Contains(R"(deeper: {"x":1})"));
}

}  // namespace
}  // namespace marvolune
