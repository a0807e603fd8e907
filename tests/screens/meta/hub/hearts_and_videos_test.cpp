/*
 * Checks the countdown text, the heart box, the videos that pay out currency and the daily soul
 * rewards. The fixture spawns the two view models with their message boxes, and the tests run the
 * commands by their bound names, as a button would. A video takes game time, so a test waits for
 * the box to close before it reads hearts or gold. The soul rewards are tested on models built
 * directly, without a box.
 */
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/offers/advertisement_item_model.h"
#include "engine/system/preferences.h"
#include "foundation/binding/model/command.h"
#include "game_support/game_test.h"
#include "screens/meta/hearts/heart_view_model.h"
#include "screens/meta/rewards/ad_soul_reward_item_model.h"
#include "screens/meta/rewards/advertisement_view_model.h"
#include "screens/meta/rewards/countdown_text.h"
#include "server/game/offline_game.h"
#include "shell/boxes/message_box_manager.h"

namespace screens {
namespace {

using data::AdCategory;

TEST(CountdownTextTest, HoursRunOnPastADay) {
  // Fractions are cut, not rounded: 59.9 seconds show as 59. Hours do not wrap at 24, so 90,000
  // seconds, or 25 hours, show as 25:00:00.
  const std::pair<double, const char*> cases[] = {
      {0, "00:00:00"}, {59.9, "00:00:59"}, {3'661, "01:01:01"}, {90'000, "25:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownText(TimeSpan::FromSeconds(seconds)), text) << seconds;
}

class HeartsAndVideosTest : public foundation::GameTest {
 protected:
  HeartsAndVideosTest() {
    Spawn(R"({"/UI": {
      "base": "Shell/Root", "/ViewModels": {"HeartViewModel": {}, "AdvertisementViewModel": {}},
      "/#Panels": {"/HeartShopMessageBox": {"base": "Hub/HeartBox"}, "/AdShopMessageBox": {"base": "Hub/AdShopBox"}}
    }})");
    Step(3);
  }
  static HeartViewModel& Hearts() { return *Scenes::FindComponent<HeartViewModel>(); }
  static AdvertisementViewModel& Videos() { return *AdvertisementViewModel::Instance(); }
  // Names the box on top of the stack, or gives an empty string when none is open.
  static std::string OpenBox() {
    const auto& names = shell::MessageBoxManager::Instance()->MsgboxNameStack();
    return names.empty() ? "" : names.back();
  }
  void SpendHearts(int count) {
    Server().UseHeart(count);
    Step();
  }
};

TEST_F(HeartsAndVideosTest, FullHeartsStopTheCountdownAndASpentOneStartsItOnOpening) {
  // Hearts start full, so there is nothing to wait for.
  EXPECT_FALSE(Hearts().IsStartCountdown());
  EXPECT_EQ(Hearts().CountdownFormat(), "") << "a full purse of hearts keeps the text it had";

  SpendHearts(1);
  Hearts().ShowHeartMessageBox();
  Step(2);
  EXPECT_EQ(OpenBox(), "HeartShopMessageBox");
  EXPECT_TRUE(Hearts().IsStartCountdown());
  // The countdown starts at about five minutes and a few frames have already run, so both 05:00
  // and 04:59 have to pass.
  EXPECT_THAT(Hearts().CountdownFormat(), testing::MatchesRegex("00:0[45]:[0-9][0-9]"));
}

TEST_F(HeartsAndVideosTest, AVideoGivesHeartsUntilTheDaysViewsAreUsed) {
  // Spends all the hearts, so the amount at the end comes from the videos alone: 5 views of 2
  // hearts make 10.
  SpendHearts(5);
  // A reference into the player's record, not a copy, so later reads see the hearts that the
  // videos added.
  const auto& heart = *data::PlayerCharacter::Instance().PlayerMsg()->Heart();
  const auto offer = data::BagManager::Instance().GetAdvertisementItemModel(AdCategory::FreeHeart);
  for (int view = 1; view <= 5; ++view) {
    // The box closes after each video and has to be opened again for the next one.
    Hearts().ShowHeartMessageBox();
    Value(Hearts()).Get("ViewAdCommand").As<std::shared_ptr<ICommand>>()->Execute();
    ASSERT_TRUE(RunUntil([&] { return OpenBox().empty(); }, 5)) << "the box closes after the video, view " << view;
    Step(2);
    EXPECT_EQ(offer->ViewAdCount(), view);
  }
  EXPECT_EQ(heart.Amount(), 10) << "two hearts a view, past the capacity";
  EXPECT_TRUE(offer->ViewedMaxCount());
  EXPECT_EQ(Hearts().CountFormat(), "Left today: 0/5");

  // The command is run directly, without the box, so the refusal cannot rest on the box being
  // closed to the player.
  const int before = heart.Amount();
  Value(Hearts()).Get("ViewAdCommand").As<std::shared_ptr<ICommand>>()->Execute();
  RunFor(4);
  EXPECT_EQ(heart.Amount(), before) << "no video once the day's views are used";
}

TEST_F(HeartsAndVideosTest, AFreeCurrencyIsOfferedOnlyWhenItCanCoverTheShortfall) {
  EXPECT_FALSE(Videos().PopAdShopView(AdCategory::FreeHeart, 0)) << "only gold and soul are offered";
  // A shortfall of a million is more than the gift covers, so no box opens; the shortfall of 10
  // below is accepted.
  EXPECT_FALSE(Videos().PopAdShopView(AdCategory::FreeGold, 1'000'000));
  EXPECT_EQ(OpenBox(), "");

  ASSERT_TRUE(Videos().PopAdShopView(AdCategory::FreeGold, 10));
  Step();
  EXPECT_EQ(OpenBox(), "AdShopMessageBox");
  EXPECT_EQ(Videos().AdRewardItems().Count(), 1);
  EXPECT_EQ(Videos().FlyItemType(), FlyTargetType::Gold);
  EXPECT_EQ(Videos().DetailDesc(), "A gift of gold");

  const int64_t gold = data::PlayerCharacter::Instance().Gold();
  Value(Videos()).Get("ConfirmViewAd").As<std::shared_ptr<ICommand>>()->Execute();
  ASSERT_TRUE(RunUntil([&] { return OpenBox().empty(); }, 5));
  Step(2);
  // The size of the gift belongs to the game's data, so the test asks just that the gold has
  // grown.
  EXPECT_GT(data::PlayerCharacter::Instance().Gold(), gold);
  EXPECT_FALSE(Videos().PopAdShopView(AdCategory::FreeGold, 10)) << "the offer counts down after a view";
}

TEST_F(HeartsAndVideosTest, TheSoulRewardsOfADayComeOneAfterAnotherAndBeginAgainTheNextDay) {
  // Each pair is a wait in seconds and an amount of soul: 10 at once, then 20 after 600 seconds,
  // which the countdown shows as 10:00.
  const std::vector<ADSoulRewardItemModel::ADSoulReward> rewards{{0, 10}, {600, 20}};
  const int64_t soul = data::PlayerCharacter::Instance().Soul();
  {
    // The inner scope destroys this model before the next is built, so the claim can be remembered
    // just through what was stored.
    ADSoulRewardItemModel model(rewards);
    EXPECT_EQ(model.RewardState(), "CanFetch");
    EXPECT_EQ(model.RemainNumber(), 2);
    Value(&model).Get("OnFetch").As<std::shared_ptr<ICommand>>()->Execute();
    Step();
    EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), soul + 10);
    EXPECT_EQ(model.RewardState(), "Await");
    EXPECT_EQ(model.RewardSoul(), 20);
    model.Step();
    EXPECT_EQ(model.CountDownTime(), "10:00");
  }
  ADSoulRewardItemModel reopened(rewards);
  EXPECT_EQ(reopened.RemainNumber(), 1) << "the claim is remembered";
  EXPECT_EQ(reopened.RewardState(), "Await");

  // With a day gone by, a new model starts again at the first reward and the stored claim is
  // removed.
  Sleep(TimeSpan::FromDays(1));
  ADSoulRewardItemModel nextDay(rewards);
  EXPECT_EQ(nextDay.RemainNumber(), 2);
  EXPECT_EQ(nextDay.RewardSoul(), 10);
  EXPECT_FALSE(Preferences::Has(ADSoulRewardItemModel::kPreferenceKey));
}

}  // namespace
}  // namespace screens
