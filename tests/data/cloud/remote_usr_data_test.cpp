/*
 * Takes a save through the cloud format and back, from CloneRemote and RemoteToJson to
 * RemoteFromJson and MappingRemote, and checks what survives. Reading gives an optional, which
 * tells text that is no save from a save with fields left out.
 */
#include "data/cloud/remote_usr_data.h"

#include "data/save/usr_data_model.h"
#include "engine/core/json.h"
#include "support/game_test.h"

namespace marvolune {
namespace {

struct CloudSaveTest : GameTest {
  void SetUp() override { BootRoot(); }
  static IUsrDataModel& Usr() { return Get<IUsrDataModel>(); }
};

TEST_F(CloudSaveTest, TheCloudCopyCarriesProgressAndComesBackWithoutTheDevicesOwnState) {
  IUsrDataModel& usr = Usr();
  usr.HasStartApp = true;
  usr.Coin = 321;
  usr.PropSCNum = 4;
  usr.usrLevelData[7].bestScore = 900;
  usr.RedeemDataDic.Add("MARVOLUNE", true);
  usr.usrSettingModel.musicVolume = 0.2f;
  const std::string text = RemoteToJson(CloneRemote(usr));
  EXPECT_NE(text.find("\"hasStartApp\":false"), std::string::npos);
  EXPECT_NE(text.find("\"propSCNum\":4"), std::string::npos);

  // The live values are wiped or changed first, so the 321 coins found afterwards can only have
  // come from the text.
  usr.Coin = 0;
  usr.usrLevelData.clear();
  usr.RedeemDataDic.clear();
  usr.SongBoxGuiderStep = 0;
  usr.usrSettingModel.musicVolume = 0.9f;
  const std::optional<RemoteUsrData> back = RemoteFromJson(text);
  ASSERT_TRUE(back);
  MappingRemote(usr, *back);
  EXPECT_EQ(usr.Coin, 321);
  EXPECT_EQ(usr.usrLevelData.at(7).bestScore, 900);
  EXPECT_TRUE(usr.RedeemDataDic.contains("MARVOLUNE"));
  EXPECT_TRUE(usr.IsPassSongBoxGuider());
  EXPECT_FLOAT_EQ(usr.usrSettingModel.musicVolume, 0.9f);  // settings stay on the device
}

TEST_F(CloudSaveTest, AForeignOrDamagedFileIsNoSaveAndNegativeEnergyComesBackAsNone) {
  for (const char* text : {"", "Remote no such data!", "[1, 2]"}) EXPECT_FALSE(RemoteFromJson(text)) << text;
  // A save lacking most fields is still accepted: the power of -5 is raised to 0 and the absent
  // lists come back empty.
  const std::optional<RemoteUsrData> old = RemoteFromJson(R"({"power": -5, "coin": 3})");
  ASSERT_TRUE(old);
  MappingRemote(Usr(), *old);
  EXPECT_EQ(Usr().Power, 0);
  EXPECT_TRUE(Usr().RedeemDataDic.empty());
  EXPECT_TRUE(Usr().NonConsumableList.empty());
}

}  // namespace
}  // namespace marvolune
