// The saved document: defaults of a fresh one, its stored form and key order, and
// the zero values of a document read from a text that lacks keys.
#include "save/date_text.h"
#include "save/user_data.h"
#include "save/user_data_defaults.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <regex>
#include <vector>

#include "save_world.h"

using savetest::Utc;

namespace {

// The field names of the saved document, in the order the game has always stored them.
const std::vector<std::string> kTableOrder = {
    "Level", "LoseMatch", "WinMatch", "BladeLevel", "TutorialFishPlayedList", "PlayerName", "FishIdSelected",
    "BladeIdSelected", "TrailIdSelected", "MapIdSelected", "IsActiveMapOcean", "IsActiveOnline", "EnableMusic",
    "EnableSound", "EnableHaptic", "EnableDynamicController", "EnableDynamicBooster",
    "EnableSwapControllerBooster", "IsShowPopup", "isShowPopupOneTime", "isGetDailyCoin",
    "isClickIconIAPTutorial", "isShowShopIAP", "isSetDailyCoinTime", "isShowPopupReviveCharm",
    "isUpLevelInGameTestRevive", "isWatchingAds", "cur_FishIdSelected", "isEnableTrialVurozuraz",
    "isFinishTrialVurozuraz", "isShowPopupVurozurazOffer", "isEnableTrialDragonBlade", "isPayUser",
    "EventBossAppearLucky", "listPopupShowed", "listFishUnlocked", "listFishPassProgression",
    "listBladeUnlocked", "listBladePassProgression", "listMapUnlocked", "listMapPassProgression",
    "listTrailUnlocked", "listTrailPassProgression", "listMiniGameComplete", "listMinigamePassProgression",
    "listItemChristmasUnlocked", "CurrentIDProgression", "CurrentTypeProgression", "CurrentIndexProgression",
    "CurrentCoinPlusProgression", "CurrentCoinProgression", "CurrentFragmentProgression",
    "TargetFragmentProgression", "LastFragmentProgression", "IsFillterProgression",
    "CurrentLvChrismasEventProgression", "CurrentHeadChrismasProgression", "CountHeadAdd", "CurrentEnergy",
    "MaxEnergy", "EnergyLeft", "IsUpdate", "CanMinusEnergy", "CanStartRecovery", "IsRecovering",
    "TimeStartRecovery", "ListCurrentProgressionData", "listEndlessMiniFish", "levelEndless",
    "isFinishEndless", "pointEndless", "reviveInEndless", "isPlayingEndless", "isFireEventEndless",
    "pointHighestEndless", "timestampHighestEndless", "weekCurrentEndless", "IsUnlockIAP",
    "IsConvertedOldData", "IsNoAds", "isClosePopupNoAds", "isShowNewLegend", "isShowTrialReviveCharm",
    "isGetRevideCharm", "listIAPPurchared", "GameCountBetweenLevelProgress", "UID", "UName", "LocaleId",
    "CoinBalance", "LastCoinAdd", "DiamondBalance", "LastDiamondAdd", "IsBuyXmasTicket",
    "IsBuyOfferBossterPack", "DayBoosterExpire", "CurMiniGame", "CurrMiniGameLevel", "isFirstWin",
    "isShowOfferNewbie", "isLoseBefore15s", "isNeedSpawnMartBot", "isStartComboWin", "isEndCombowin",
    "nextDay", "dayShowMegaPack", "Relic", "midAutumn", "xmas", "waitingItemInfo", "lishItemWaitingInfo",
    "isNoSlot", "isShowedTutorialItemWaiting", "isShowedTutorialTrySkin"
};

// Stands in for the content tables with fixed first ids, so the selections of a fresh document can
// be checked by value.
class TestIds final : public FirstContentIds {
public:
    std::string FirstFishId() const override { return "shark"; }
    std::string FirstBladeId() const override { return "katana"; }
    std::string FirstTrailId() const override { return "bubbles"; }
    std::string FirstMapId() const override { return "default"; }
};

}  // namespace

TEST(UserData, StoredTextHasEveryFieldOnceInTableOrder) {
    // Checks the expected list itself first, so a name lost from it is reported as such and not as
    // a fault of the document.
    ASSERT_EQ(kTableOrder.size(), 114u);
    // The ordered type is needed here: it keeps keys in the order of the text, while the plain
    // nlohmann::json sorts them by name and would hide a change of order.
    auto stored = nlohmann::ordered_json::parse(UserData().ToJSonString());
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.items()) keys.push_back(key);
    // Comparing whole vectors catches a missing, extra or moved key alike. A new field therefore
    // has to be added to the list above, at the same position, and to both counts.
    EXPECT_EQ(keys, kTableOrder);
    EXPECT_EQ(UserData::FieldCount, 114u);
}

TEST(UserData, FreshDocumentDefaultsSurviveARoundTrip) {
    // The constructor asks for the ids, so they must be installed before the document is made.
    // They are removed right after it, which shows that the document holds its own copies and
    // keeps later tests free of them.
    UserDataDefaults::SetContentIds(std::make_shared<TestIds>());
    UserData fresh;
    UserDataDefaults::SetContentIds(nullptr);
    std::string text = fresh.ToJSonString();
    // This also holds the default values to texts without blanks, since a space inside a string
    // would be found as well.
    EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos);  // compact

    std::string error;
    auto back = UserData::FromJSonString(text, &error);
    ASSERT_TRUE(back) << error;
    // Comparing the two texts covers the whole document at once, including fields that have no
    // check of their own below. The single checks then pin the default values, which a round trip
    // alone would not.
    EXPECT_EQ(back->ToJSonString(), text);
    EXPECT_EQ(back->Level, 1);
    EXPECT_EQ(back->BladeLevel, 1);
    EXPECT_EQ(back->CurrentEnergy, 150);
    EXPECT_EQ(back->MaxEnergy, 150);
    EXPECT_TRUE(back->EnableMusic && back->EnableSound && back->EnableHaptic && back->EnableDynamicController);
    EXPECT_FALSE(back->EnableDynamicBooster);
    EXPECT_TRUE(back->IsUnlockIAP);
    EXPECT_TRUE(back->IsUpdate);
    // -1 is the fresh value of both day fields. A document read from a text without these keys has
    // 0 instead, so the two cases can be told apart.
    EXPECT_EQ(back->nextDay, -1.0f);
    EXPECT_EQ(back->dayShowMegaPack, -1.0f);
    EXPECT_EQ(back->PlayerName, "Player");
    EXPECT_EQ(back->UName, "Player");
    EXPECT_EQ(back->LocaleId, "en");
    EXPECT_EQ(back->FishIdSelected, "shark");
    EXPECT_EQ(back->BladeIdSelected, "katana");
    EXPECT_EQ(back->TrailIdSelected, "bubbles");
    EXPECT_EQ(back->MapIdSelected, "default");
    EXPECT_EQ(back->waitingItemInfo.status, StatusItem::Empty);
    // The id differs from one document to the next, so its form is checked, 32 lowercase hex
    // digits, and not its value.
    EXPECT_TRUE(std::regex_match(back->UID, std::regex("[0-9a-f]{32}"))) << back->UID;
}

TEST(UserData, FreshDocumentsGetTheirOwnInstallIdAndEmptyIdsWithoutTables) {
    // No content tables are installed at this point, so the selected ids come out empty, while the
    // install id is still made anew for each document.
    UserData a, b;
    EXPECT_NE(a.UID, b.UID);
    EXPECT_EQ(a.FishIdSelected, "");
    EXPECT_EQ(a.MapIdSelected, "");
}

TEST(UserData, MissingKeysReadAsZeroNotAsDefaults) {
    // An unknown key is passed over without failing the read, so a text holding a field this code
    // does not have still loads.
    auto doc = UserData::FromJSonString(R"({"CoinBalance":5,"PlayerName":"Fin","NotAField":1})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->CoinBalance, 5);
    EXPECT_EQ(doc->PlayerName, "Fin");
    EXPECT_EQ(doc->Level, 0);
    EXPECT_EQ(doc->BladeLevel, 0);
    // Music, the in-app purchase unlock and level 1 are defaults of a fresh document. Reading
    // starts from zeros instead, so a stored text that lacks them gives false, false and 0.
    EXPECT_FALSE(doc->EnableMusic);
    EXPECT_FALSE(doc->IsUnlockIAP);
    EXPECT_EQ(doc->nextDay, 0.0f);
    EXPECT_EQ(doc->CurrentEnergy, 0);
    EXPECT_EQ(doc->UID, "");
    EXPECT_EQ(doc->LocaleId, "");
    // The rule reaches nested parts too: an absent Relic or xmas object reads as zeros and empty
    // lists.
    EXPECT_EQ(doc->Relic.SessionTutorialCount, 0);
    EXPECT_TRUE(doc->xmas.listUnlockedItem.empty());
}

TEST(UserData, UnlockRepeatsAreKept) {
    UserData doc;
    // The list is a record with repeats, not a set. UnlockFish can append an owned id again, and
    // removing doubles while writing or reading would lose that count.
    doc.listFishUnlocked = {"orca", "orca", "cat"};
    auto back = UserData::FromJSonString(doc.ToJSonString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->listFishUnlocked, (std::vector<std::string>{"orca", "orca", "cat"}));
}

TEST(UserData, EventRoadsAreStoredAsAListOfMapEventEntries) {
    UserData doc;
    ProgressionUserInfo info;
    info.CurrentIndexProgression = 4;
    info.CurentHeadChrismasProgression = 7;
    doc.ListCurrentProgressionData.SetData(MapEvent::Christmax, info);

    // In memory the roads are looked up by event, but they are stored as an object with one key,
    // ListProgressionUser, whose value is a list of event and info pairs.
    auto stored = nlohmann::ordered_json::parse(doc.ToJSonString());
    const auto& roads = stored["ListCurrentProgressionData"];
    ASSERT_TRUE(roads.is_object());
    ASSERT_EQ(roads.size(), 1u);
    ASSERT_EQ(roads["ListProgressionUser"].size(), 1u);
    const auto& entry = roads["ListProgressionUser"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : entry.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"_MapEvent", "_ProgressionUserInfos"}));
    // The event is stored as its number, Christmax as 1. Renumbering the enum would attach saved
    // roads to other events.
    EXPECT_EQ(entry["_MapEvent"], 1);
    EXPECT_EQ(entry["_ProgressionUserInfos"]["CurrentIndexProgression"], 4);

    auto back = UserData::FromJSonString(doc.ToJSonString());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->ListCurrentProgressionData.ContainsKey(MapEvent::Christmax));
    // The misspelled field name is part of the stored form, so the value 7 has to come back
    // through exactly this spelling.
    EXPECT_EQ(back->ListCurrentProgressionData.GetData(MapEvent::Christmax).CurentHeadChrismasProgression, 7);
}

TEST(UserData, SettingARoadReplacesItsEntryInPlace) {
    ProgressionUser roads;
    ProgressionUserInfo a, b;
    a.CurrentIndexProgression = 1;
    b.CurrentIndexProgression = 2;
    roads.SetData(MapEvent::Default, a);
    roads.SetData(MapEvent::Christmax, a);
    // Default is already at index 0, so its info changes from 1 to 2 there. Appending instead
    // would leave two Default entries, and a lookup could find the outdated one.
    roads.SetData(MapEvent::Default, b);
    ASSERT_EQ(roads.ListProgressionUser.size(), 2u);
    EXPECT_EQ(roads.ListProgressionUser[0]._MapEvent, MapEvent::Default);
    EXPECT_EQ(roads.ListProgressionUser[0]._ProgressionUserInfos.CurrentIndexProgression, 2);
    // A missing event answers zero and is not added.
    EXPECT_EQ(roads.GetData(MapEvent::Hidden).CurrentIndexProgression, 0);
    // Unlike operator[] on a std::map, looking up an absent event does not insert it, so reading
    // cannot change what is saved.
    EXPECT_FALSE(roads.ContainsKey(MapEvent::Hidden));
    EXPECT_EQ(roads.ListProgressionUser.size(), 2u);
}

TEST(UserData, EndlessTimestampCountsSecondsFromYearOne) {
    UserData doc;
    doc.timestampHighestEndless = DateText::SecondsSinceYearOne(Utc(2024, 1, 1));
    // From 1 January of year 1 to 1 January 2024 there are 738,885 days, and 738,885 * 86,400 =
    // 63,839,664,000. The value is far beyond 32 bits, so the field needs a 64-bit integer.
    EXPECT_EQ(doc.timestampHighestEndless, 63839664000);
    // The comma right after the digits shows that the number is written as a plain integer, with
    // no fraction or exponent.
    EXPECT_NE(doc.ToJSonString().find("\"timestampHighestEndless\":63839664000,"), std::string::npos);
    auto back = UserData::FromJSonString(doc.ToJSonString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->timestampHighestEndless, 63839664000);
}

TEST(UserData, BrokenTextIsReportedNotThrownAndWrongTypesCostOnlyThemselves) {
    // Three ways to have no document: an object that is cut off, a top level that is not an
    // object, and an empty text. Each gives null and a filled error text instead of an exception.
    for (const char* text : {"{\"Level\":1", "[]", ""}) {
        std::string error;
        EXPECT_EQ(UserData::FromJSonString(text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    std::vector<std::string> faults;
    // Here the outer object is sound, so a document is returned and the bad values are listed in
    // faults, each with its path. The text "1" is not converted to a number; Level reads as 0.
    auto doc = UserData::FromJSonString(R"({"Level":"1","CoinBalance":5,"listFishUnlocked":[1]})", &error, &faults);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Level, 0);
    EXPECT_EQ(doc->CoinBalance, 5);
    EXPECT_TRUE(doc->listFishUnlocked.empty());
    EXPECT_EQ(faults, (std::vector<std::string>{"Level: expected an integer", "listFishUnlocked[0]: expected a text"}));
}

TEST(UserData, FromJsonOverwritesOnlyThePresentFields) {
    UserData doc;
    doc.CoinBalance = 40;
    // The member FromJson merges into an existing document, while the static FromJSonString starts
    // from zeros. CoinBalance therefore keeps its 40 and EnableMusic its default of true, and the
    // nested Relic takes the one field given.
    ASSERT_TRUE(doc.FromJson(R"({"Level":9,"Relic":{"TryMatchCount":2}})"));
    EXPECT_EQ(doc.Level, 9);
    EXPECT_EQ(doc.CoinBalance, 40);
    EXPECT_EQ(doc.Relic.TryMatchCount, 2);
    EXPECT_TRUE(doc.EnableMusic);
}

TEST(UserData, FishPlayedInTheTutorialIsListedOnce) {
    UserData doc;
    doc.AddFishIdPlayed("nemo");
    doc.AddFishIdPlayed("turtle");
    // The second "nemo" is ignored and does not move the id to the end, so the list keeps the
    // order of first play.
    doc.AddFishIdPlayed("nemo");
    EXPECT_EQ(doc.TutorialFishPlayedList, (std::vector<std::string>{"nemo", "turtle"}));
}
