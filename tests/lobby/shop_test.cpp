/*
 * Buys from the lobby's shop through the same handlers and buttons the player uses, then compares
 * the stored gold and goods with what the screen showed. A purchase runs in steps: a request that
 * may open a question, then a yes that completes it. The tests share the lobby scene and its
 * store, so each sets the gold and the owned princesses that its outcome depends on.
 */
#include "engine/engine.h"
#include "lobby/shop/products.h"
#include "support/main_scene.h"

namespace qv {
namespace {

class Shop : public test::MainScene {
 protected:
  void SetUp() override {
    enterLobby();
    run("wait 2\npress OpenShop\nwait 0.3");
  }
  void ask(const std::string& type) { object("Inventory_Manager").call("BuyProduct_Step_1", type); }
  void agree() { object("System_Manager").call("ConfirmCommon", "Y"); }
};

TEST_F(Shop, EveryRowChargesWhatItShowsAndGrantsItsOwnGoods) {
  for (const PrincessType type : PrincessTypes) prefs().setFlag(keys::owned(type), true);
  // The purse holds exactly the price of one of everything, 1087, so the balance of 0 after the
  // loop proves that no row charged too much or too little.
  prefs().setInt(keys::Gold, 961 + 2 * 63);
  for (const Product& product : kProducts) {
    SCOPED_TRACE(product.number);
    driver_.press("ChangeShopTab", nameOf(product.tab()));
    Object& row =
        object(fmt::format("Scroll_View/Viewport/Content/{}/Product_{}", nameOf(product.tab()), product.number));
    const int before = prefs().getInt(keys::Gold);
    driver_.tap(row["Img_Item"]);
    driver_.tap(row["Button"]);
    driver_.press("ConfirmCommon", "Y");
    EXPECT_EQ(std::to_string(before - prefs().getInt(keys::Gold)), row["Button/Text"].text().get());
    EXPECT_EQ(row["Button"].active(), product.number <= 10);
    EXPECT_TRUE(object("Shop/Scroll_View/Viewport").require<ScrollView>().scrolls);
    if (product.number <= 10) continue;
    // Product 203 gives 203 % 100 = 3, hence the letter C, and 203 / 100 = 2, hence Skin_2.
    const char letter = static_cast<char>('A' + product.number % 100 - 1);
    EXPECT_THAT(object(fmt::format("Team/Princess_{}", letter)).animator().controllerPath(),
                testing::HasSubstr(fmt::format("Skin_{}", product.number / 100)));
  }
  EXPECT_EQ(prefs().getInt(keys::Gold), 0);
  for (const auto key : {keys::ExpBuffTime, keys::BehaviorBuffTime}) EXPECT_EQ(prefs().getInt(key), 14400);
  // Joining the two strings checks in one go that each buff was stored under its own key.
  EXPECT_EQ(prefs().getString(keys::ExpBuffType) + prefs().getString(keys::BehaviorBuffType), "p_5p_10");
}

TEST_F(Shop, ARefusalIsSpokenAndCostsNothing) {
  const struct {
    const char* type;
    int gold;
    bool asks;
    const char* word;
  } cases[] = {
      {"p_6", 1, false, "NEED_MORE_GOLD"},    {"p_1", 2, true, "NEED_MORE_GOLD"},  {"p_5", 29, true, "NEED_MORE_GOLD"},
      {"p_103", 38, false, "NEED_MORE_GOLD"}, {"p_102", 0, false, "NO_CHARACTER"}, {"p_203", 99, false, "NO_CHARACTER"},
  };
  for (const auto& [type, gold, asks, word] : cases) {
    SCOPED_TRACE(type);
    enterLobby();
    driver_.wait(2);
    prefs().setFlag(keys::owned(PrincessType::C), false);
    prefs().setInt(keys::Gold, gold);
    // A copy of the whole store, so a refusal that touched any key would show, not just one that
    // took gold.
    const auto before = prefs().all();
    ask(type);
    EXPECT_EQ(object("Confirm_Common").shown(), asks);
    // Sent even where no question was asked: a yes to nothing must not buy either.
    agree();
    run(fmt::format("until 5 text ChatWindow/Txt_Chat ~ @{}", word));
    EXPECT_TRUE(prefs().all() == before);
  }
}

TEST_F(Shop, OneYesBuysOnce) {
  ask("p_11");
  EXPECT_FALSE(object("Confirm_Common").shown());
  ask("p_1");
  agree();
  // The yes has used up the pending purchase, so repeating the second step must not charge again.
  object("Inventory_Manager").call("BuyProduct_Step_2");
  EXPECT_EQ(prefs().getInt(keys::Gold), 147);
}

TEST_F(Shop, NoTextOverflowsInAnyLanguage) {
  const auto check = [&](std::string_view path) {
    object(path).each<Text>([](Text& text) { EXPECT_FALSE(text.object().shown() && text.overflows()) << text.get(); });
  };
  run("send GPGS LogIn\nsend Server_Manager OpenHelp");
  for (const char* language : kLanguageColumns) {
    // Set before the windows are opened below, so that they are filled in this language.
    prefs().setString(keys::Lang, language);
    for (const Product& product : kProducts) {
      object("Inventory_Manager").call("ChangeShopTab", nameOf(product.tab()));
      object("Inventory_Manager").call("OpenProductInfoWindow", product.number);
      check("ItemInfoWindow");
      check("CanvasShop");
    }
    run("send GPGS ShowLeaderBoard\nsend GPGS ShowAchievement");
    check("CanvasRecords");
    check("CanvasOption/Help");
  }
}

}  // namespace
}  // namespace qv
