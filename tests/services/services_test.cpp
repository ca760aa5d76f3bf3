/*
 * Runs sign-in, achievements, leaderboards, cloud saves and server backups inside a main scene. A
 * step is sent to its manager by name, its closing toast is checked, and then the prefs, screens
 * or local database files show what really changed. Both backup paths carry the save string. A
 * complete load replaces the scene, so gpgs() is fetched anew at each use. Setting servicesAnswer
 * to false makes later calls fail.
 */
#include <fstream>

#include "engine/engine.h"
#include "services/gpgs.h"
#include "services/local/local_platform.h"
#include "services/local/local_server.h"
#include "services/save_string.h"
#include "support/main_scene.h"

namespace qv {
namespace {

class Services : public test::MainScene {
 protected:
  GPGS& gpgs() { return GPGS::in(scene()); }
  GameServer& server() { return gameServer(driver_.game()); }
  void signIn() { run("send GPGS LogIn"); }

  // Runs a second step to its end, and expects that toast and, unless it is a complete load, the same scene.
  void expectEnding(const std::string& step, const std::string& word) {
    // The handle turns null once its scene is gone, which tells a reload from an ending that stays
    // in place. It has to be taken before the step is sent.
    const Handle<GPGS> before = gpgs();
    run("send " + step + "\nwait 0.1\nexpect text CanvasSystem/Message/Txt_Message = @" + word + "\nwait 2");
    EXPECT_EQ(!before, word == "LOAD_COMPLETE") << step;
  }
  std::vector<std::string> confirmed() {
    // One frame lets answers still under way arrive. The names come in table order, not in the
    // order of the reports.
    driver_.frame();
    std::vector<std::string> names;
    for (const Achievement& row : achievementTable()) {
      if (prefs().has(row.name)) names.push_back(row.name);
    }
    return names;
  }

  const std::string cloudSave_ = "GPGS SaveToCloud_Step_2", cloudLoad_ = "GPGS LoadFromCloud_Step_2";
  const std::string serverSave_ = "Server_Manager SaveGameToMyServer_Step_2";
  const std::string serverLoad_ = "Server_Manager LoadGameFromMyServer_Step_2";
};

TEST_F(Services, AReportThatFailedIsMadeGoodByTheNextOne) {
  // Owning H is only noted in the prefs and not reported, yet a later report must bring in
  // Achievement_H_Get as well.
  prefs().setFlag(keys::owned(PrincessType::H), true);
  gpgs().reportLevel(PrincessType::A, 5);
  signIn();
  driver_.device().servicesAnswer = false;
  gpgs().reportBossKills("Boss_Z", 1);
  driver_.device().servicesAnswer = true;
  gpgs().reportBossKills("Boss_PA", 60);
  for (const char* name : {"Achievement_C_Get", "achievement_B_Get", ""}) gpgs().SendAchievement(name);
  EXPECT_THAT(confirmed(), testing::IsEmpty());

  // Level 14 passes the marks at 5 and 10, and five kills also cover the single kill whose report
  // got no answer.
  gpgs().reportLevel(PrincessType::A, 14);
  gpgs().reportLevel(PrincessType::I, 60);
  gpgs().reportBossKills("Boss_Z", 5);
  EXPECT_THAT(confirmed(), testing::ElementsAre("Achievement_H_Get", "Achievement_A_Level_5", "Achievement_A_Level_10",
                                                "Achievement_Z_Kill_1", "Achievement_Z_Kill_5"));
}

TEST_F(Services, AnAnswerOutlivesItsSceneOnlyForAnAchievement) {
  signIn();
  // Puts the starting Gold of 150 in the cloud. Without this save the Gold of 7 at the end would
  // prove nothing.
  expectEnding(cloudSave_, "SAVE_COMPLETE");
  prefs().setInt(keys::Gold, 7);
  driver_.game().loadScene(kMainScene);
  // Asked within the scene's last frame, and so answered in the next scene.
  gpgs().after("Ask", 0, [&] {
    gpgs().SendAchievement("Achievement_B_Get");
    gpgs().LoadFromCloud_Step_2();
  });
  driver_.wait(0.2f);
  EXPECT_TRUE(prefs().getFlag("Achievement_B_Get"));
  EXPECT_EQ(prefs().getInt(keys::Gold), 7);
}

TEST_F(Services, TheScreensShowTheBestRecordsAfterARelaunch) {
  // Sent before the sign-in, so it is lost and the Endless board stays empty.
  gpgs().SendBoardScore({99, Board::Endless});
  signIn();
  for (const int total : {900, 1234567, 20}) gpgs().SendBoardScore({total, damageBoard(3)});
  // One level report feeds both the Level_C board and the level 5 achievement. With the first
  // Boss_B kill that makes the 2 of 182.
  gpgs().reportLevel(PrincessType::C, 6);
  gpgs().reportBossKills("Boss_B", 1);
  run(R"(
      start Main
      press ShowLeaderBoard
      expect shown CanvasRecords/Leaderboards = no
      press ShowLeaderBoard
      wait 0.3
      expect shown Endless/Txt_None = yes
      expect text Damage_3/Txt_Score = 1,234,567
      expect text Level_C/Txt_Score = 6
      tap Leaderboards/Button_Close
      press ShowAchievement
      wait 0.3
      expect text Achievements/Total/Text = "2 / 182"
      expect text Achievements/List/Content/Princess_C/Txt_Name = "Cressi reaches level 5"
      expect text Boss_B/Txt_Next = "Next: Defeat Mossmaw ×5"
      tap Boss_Z
      tap Achievements/Button_Close
      expect shown CanvasRecords/Achievements = no)");
}

TEST_F(Services, AFailedCloudTransferChangesNothing) {
  signIn();
  expectEnding(cloudLoad_, "NO_DATA_TO_LOAD");
  // Gold^1 is a sound record, but the text breaks off inside Day, so Gold must stay at 150 and not
  // become 1.
  gamePlatform(driver_.game()).commit({"quorvane"}, {}, "Int^Gold^1*Int^Day^", [](bool) {});
  expectEnding(cloudLoad_, "LOAD_FAIL");
  driver_.device().servicesAnswer = false;
  expectEnding(cloudSave_, "SAVE_FAIL");
  expectEnding(cloudLoad_, "LOAD_FAIL");
  EXPECT_EQ(prefs().getInt(keys::Gold), 150);
}

TEST_F(Services, TheLaterSaveHasTheLongerPlayedTime) {
  const auto saveAfter = [&](std::chrono::hours wait) {
    // The saves come after 11 and then 10 more hours, so a count that began again at midnight
    // could be smaller for the later one.
    driver_.device().elapsed += wait;
    expectEnding(cloudSave_, "SAVE_COMPLETE");
    Database file(driver_.device().home() / LocalPlatform::kFile);
    return std::stoll(file.run("SELECT played FROM saved_games").at(0).at(0));
  };
  signIn();
  const auto lateAtNight = saveAfter(std::chrono::hours(11));
  EXPECT_GT(saveAfter(std::chrono::hours(10)), lateAtNight);
}

TEST_F(Services, DamagedFilesFailAndAreLeftAsTheyAre) {
  const std::string junk(5000, 'x');
  const auto files = {driver_.device().home() / LocalPlatform::kFile, driver_.device().home() / LocalServer::kFile};
  for (const auto& file : files) std::ofstream(file) << junk;
  signIn();
  expectEnding(cloudSave_, "SAVE_FAIL");
  expectEnding("GPGS ShowAchievement", "RECORDS_UNAVAILABLE");
  expectEnding(serverSave_, "FAIL_TO_SERVER_CONNECT");
  // A failed first save must not leave an id behind, since no account was made for it.
  EXPECT_FALSE(prefs().has(keys::BackendId));
  for (const auto& file : files) EXPECT_EQ((std::stringstream() << std::ifstream(file).rdbuf()).str(), junk);
}

TEST_F(Services, AStoredAccountIdIsNeverReplaced) {
  // The quote and the SQL after it must be handled as plain data. The id serves as both account
  // name and password.
  const std::string id = "'); DROP TABLE accounts; --";
  prefs().setString(keys::BackendId, id);
  expectEnding(serverLoad_, "NO_DATA_TO_LOAD");
  EXPECT_FALSE(server().signIn(id, id)) << "a load signed up";
  expectEnding(serverSave_, "DATA_SEND_COMPLETE");

  prefs().setInt(keys::Gold, 1);
  // The failed save leaves 150 in the backup. Without an answer a server load reports no data,
  // where a cloud load reports a failure.
  driver_.device().servicesAnswer = false;
  expectEnding(serverSave_, "FAIL_TO_SERVER_CONNECT");
  expectEnding(serverLoad_, "NO_DATA_TO_LOAD");
  driver_.device().servicesAnswer = true;
  expectEnding(serverLoad_, "LOAD_COMPLETE");
  EXPECT_EQ(prefs().getInt(keys::Gold), 150);
  EXPECT_EQ(prefs().getString(keys::BackendId), id);
}

TEST_F(Services, OfSeveralRowsTheNewestIsTheBackup) {
  prefs().setString(keys::BackendId, "123456789");
  ASSERT_TRUE(server().initialise() && server().signUp("123456789", "123456789"));
  for (const char* save : {"Int^Gold^1*Int^Boss_Z_KillCount^0*", "Int^Gold^2*Int^Boss_Z_KillCount^0*"}) {
    server().insertRow("total", {{"UserData", save}});
  }
  expectEnding(serverLoad_, "LOAD_COMPLETE");
  EXPECT_EQ(prefs().getInt(keys::Gold), 2);

  prefs().setInt(keys::Gold, 3);
  expectEnding(serverSave_, "DATA_SEND_COMPLETE");
  // Rows come newest first, and a save rewrites the newest row rather than adding a third.
  const auto rows = server().readRows("total").value();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_THAT(rows[0].columns.at("UserData"), testing::HasSubstr("*Int^Gold^3*"));
}

// Whatever a value holds, it comes back as it went, and a save string cut short is refused on both paths.
TEST_F(Services, ABackupComesBackWholeOrNotAtAll) {
  // Stray and cut-off bytes make this invalid UTF-8. The zero byte is added as a char, because a
  // literal read as a C string would end there.
  const std::string odd = std::string("Av\xffren\xc3 ") + '\0' + "\xe2\x82";
  prefs().setString("Nickname", odd);
  prefs().setInt(keys::Gold, 150);
  expectEnding(serverSave_, "DATA_SEND_COMPLETE");
  signIn();
  expectEnding(cloudSave_, "SAVE_COMPLETE");
  const std::string whole = getDataString(prefs());
  prefs().setString("Nickname", "");
  expectEnding(serverLoad_, "LOAD_COMPLETE");
  EXPECT_EQ(prefs().getString("Nickname"), odd);

  prefs().setInt(keys::Gold, 7);
  // Cut where a record ends: every record but the last is there.
  const std::string cut = whole.substr(0, whole.rfind('*', whole.size() - 2) + 1);
  ASSERT_TRUE(server().initialise() &&
              server().signIn(prefs().getString(keys::BackendId), prefs().getString(keys::BackendId)));
  // This becomes the newest row, so the load must refuse it and not fall back to the sound row
  // with Gold 150 beneath it.
  ASSERT_TRUE(server().insertRow("total", {{"UserData", cut}}));
  expectEnding(serverLoad_, "LOAD_FAIL");
  signIn();
  gamePlatform(driver_.game()).commit({"quorvane"}, {}, cut, [](bool) {});
  expectEnding(cloudLoad_, "LOAD_FAIL");
  EXPECT_EQ(prefs().getInt(keys::Gold), 7);
  EXPECT_EQ(prefs().getString("Nickname"), odd);
}

TEST_F(Services, RowsAreReachedOnlyByTheirOwnAccount) {
  ASSERT_TRUE(server().initialise() && server().signUp("avren", "thunder-vane"));
  ASSERT_TRUE(server().insertRow("total", {{"UserData", "hers"}}));
  const auto hers = server().readRows("total").value();
  const std::string key = hers.at(0).inDate;

  // A refused sign-in also ends the session that signUp opened, so the read after it gets nothing.
  EXPECT_FALSE(server().signIn("avren", "guess"));
  EXPECT_FALSE(server().readRows("total"));
  EXPECT_FALSE(server().signUp("avren", "guess"));
  EXPECT_FALSE(server().insertRow("total", {}));
  ASSERT_TRUE(server().signUp("cressi", "scope"));
  // An account without rows gives an empty list, while nobody signed in gives no list at all.
  EXPECT_THAT(server().readRows("total"), testing::Optional(testing::IsEmpty()));
  EXPECT_FALSE(server().updateRow("total", key, {{"UserData", "mine"}}));
  ASSERT_TRUE(server().signIn("avren", "thunder-vane"));
  EXPECT_EQ(server().readRows("total"), hers);

  Database file(driver_.device().home() / LocalServer::kFile);
  // An encoded Argon2 hash starts with $argon2, so the password itself is not what this column
  // holds.
  EXPECT_THAT(file.run("SELECT hash FROM accounts").at(0).at(0), testing::StartsWith("$argon2"));
}

}  // namespace
}  // namespace qv
