/*
 * Looks up members of live game models by name through the type registry and compares the text
 * that the inspector would show. The game is booted to the menu first, since the gift and store
 * models are expected to hold their catalogues by then. The run's values are set by the test
 * instead, so that their text is known beforehand.
 */
#include <gmock/gmock.h>

#include "app/state/gift_model.h"
#include "app/state/run_model.h"
#include "catalogue/records/level.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scenes.h"
#include "store/store_model.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

using testing::HasSubstr;

// The debug inspector reaches every value of the run, gift and store models by its name, as each model lists it.
class InspectedModelsTest : public GameTest {
 protected:
  void SetUp() override {
    StoreSave(R"({"passBeginnerGuide": true, "passMusicStyleChoose": true})");
    Boot();
    RunUntil([] { return Scenes::ActiveName() == "MenuScene"; }, 120);
  }

  // The member as the inspector shows it.
  template <class Model>
  std::string Shown(const char* type, Model& model, std::string_view member) {
    // The registry knows the type by name, FieldsOf ties its members to this one model, and TextOf
    // writes the member found. The list is kept in a local because the found field points into it.
    // A missing type and a missing member give different texts, so a failed check tells which
    // lookup went wrong.
    const engine::InspectedType* inspected = engine::TypeRegistry::Get().Find(type);
    if (!inspected) return "no type";
    const std::vector<Field> fields = inspected->FieldsOf(&model);
    const Field* field = engine::FindField(fields, member);
    return field ? engine::TypeRegistry::Get().TextOf(*field) : "no member";
  }
};

TEST_F(InspectedModelsTest, EveryValueOfTheRunGiftAndStoreModelsShows) {
  IRunModel& run = Get<IRunModel>();
  run.extraStoryData = ExtraStoryData{.xwatch = 3};
  run.StartGameDateTime = DateTime::Of(2027, 3, 1, 9, 15);
  auto entry = std::make_shared<Level>();
  entry->level = 27;
  run.SetLevelEntry(entry);
  // An enum shows as its number, not as a name.
  EXPECT_EQ(Shown("RunModel", run, "CurScene"), std::to_string(static_cast<int>(run.CurScene())));
  EXPECT_THAT(Shown("RunModel", run, "extraStoryData"), HasSubstr("\"xwatch\": 3"));
  EXPECT_EQ(Shown("RunModel", run, "StartGameDateTime"), "\"2027-03-01 09:15:00.000\"");
  EXPECT_THAT(Shown("RunModel", run, "LevelEntry"), HasSubstr("\"level\": 27"));
  EXPECT_EQ(Shown("RunModel", run, "CurGameView"), "no member") << "a handle to a screen is no value";

  IGiftModel& gifts = Get<IGiftModel>();
  ASSERT_FALSE(gifts.FullGiftDic.empty());
  const auto& [firstId, firstGift] = *gifts.FullGiftDic.begin();
  // A map shows as an object keyed by id. The doubled brace is fmt's escape for a single one, so
  // for an id of 5 the text looked for is "5": {.
  EXPECT_THAT(Shown("GiftModel", gifts, "FullGiftDic"), HasSubstr(fmt::format("\"{}\": {{", firstId)));
  // The opening brace is there for an empty map too, so this holds whether or not any gift is
  // waiting.
  EXPECT_THAT(Shown("GiftModel", gifts, "UnStartGifts"), testing::StartsWith("{"));

  IStoreModel& store = Get<IStoreModel>();
  ASSERT_FALSE(store.Weapons.empty());
  EXPECT_THAT(Shown("StoreModel", store, "Weapons"), HasSubstr(fmt::format("\"id\": \"{}\"", store.Weapons[0]->id)));
  EXPECT_THAT(Shown("StoreModel", store, "SongBoxDataDic"), testing::StartsWith("{"));
  // A string member shows bare, without the quotes that the date above has.
  EXPECT_EQ(Shown("StoreModel", store, "Version"), store.Version);
}

}  // namespace
}  // namespace marvolune
