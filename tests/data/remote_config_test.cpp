// The remote configuration: its defaults, the replace-not-merge parse with its
// all-or-nothing fall-back, version-dependent values, and the fetch, join and cache.
#include "data/config_by_version.h"
#include "data/firebase_config.h"
#include "data/firebase_manager.h"
#include "data_fixture.h"
#include "platform/analytics.h"
#include "platform/remote_config.h"
#include "save/player_prefs_helper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using testing_support::LogLines;

namespace {

// Covers the remote configuration from JSON text to parsed values, and from the fetch to the
// cached text. The parser tests need no engine, because ParseConfigText is static and starts from
// a default-built FirebaseConfig. The manager tests use RemoteRig, where FakeRemote holds back the
// replies until Answer releases them in the order dependencies, fetch, activation. The manager
// then joins the raw values into one text and stores it in the preferences. That text would become
// the next start's starting point, so the rig empties the store at both ends.
FirebaseConfig Parse(const std::string& text) { return FirebaseManager::ParseConfigText<FirebaseConfig>(text); }

}  // namespace

TEST(FirebaseConfig, ConstructorDefaults) {
    FirebaseConfig c;
    ASSERT_TRUE(c.sessionTutorial);
    EXPECT_EQ(c.sessionTutorial->FishId, (std::vector<std::string>{"shark", "nemo", "turtle"}));
    // The nested records are held by pointer and may be null, so they are checked before they are
    // followed.
    ASSERT_TRUE(c.UpdateVersion && c.UpdateVersion->ForceUpdate && c.UpdateVersion->NotifyUpdate);
    // Without remote values both update flags answer false, for a high build as for a low one.
    EXPECT_FALSE(c.UpdateVersion->ForceUpdate->GetValueGreaterEqualTo("3.2.1"));
    EXPECT_FALSE(c.UpdateVersion->NotifyUpdate->GetValueGreaterEqualTo("0.1"));
    EXPECT_EQ(c.AdsInterval, 20);
    EXPECT_EQ(c.AdsFirstShow, 2);
    EXPECT_EQ(c.AB_SortShopValue, (std::vector<std::string>{"unlocked", "video_ads", "coin", "iap", "progression"}));
    ASSERT_EQ(c.ListIAPActive.size(), 42u);
    EXPECT_EQ(c.ListIAPActive.front(), "com.velmor.noads");
    EXPECT_EQ(c.ListIAPActive.back(), "com.velmor.snowglobefish");
    EXPECT_EQ(c.offerInfo->sessions, (std::vector<int>{5, 9, 12, 15}));
    EXPECT_EQ(c.offerInfo->stepOutSession, 4);
    ASSERT_EQ(c.MapSkillEventData.size(), 3u);
    EXPECT_EQ(c.MapSkillEventData[1].TimeStartEvent, 50);
    EXPECT_EQ(c.GoogleMobileAdsData->OpenAdsCapingTime, 30);
    EXPECT_EQ(c.XmasConfig->levelShow, 4);
    EXPECT_EQ(c.InstantUnlockConfig->NumberRoll, 3);
    EXPECT_TRUE(c.InstantUnlockConfig->InstantUnlockDatas.empty());
    EXPECT_FALSE(c.AB_PvP2);
    EXPECT_FALSE(c.EnableRestorePack());
}

TEST(FirebaseConfig, PresentMembersReplaceWholeAndNestedRecordsStartFromTheirClass) {
    FirebaseConfig c = Parse(R"({"AB_SortShopValue":["coin","iap"],"GoogleMobileAdsData":{"EnableOpenAds":true},)"
                             R"("offerInfo":{"sessions":[3],"stepOutSession":-1},"AdsInterval":45,"unknownKey":1})");
    EXPECT_EQ(c.AB_SortShopValue, (std::vector<std::string>{"coin", "iap"}));
    EXPECT_EQ(c.GoogleMobileAdsData->OpenAdsCapingTime, 90);  // the record class's default, not 30
    // The flag is absent from the text, so it too comes from the record class and not from
    // FirebaseConfig's constructor.
    EXPECT_FALSE(c.GoogleMobileAdsData->EnableNativeAds);
    EXPECT_EQ(c.offerInfo->sessions, std::vector<int>{3});
    EXPECT_EQ(c.offerInfo->stepOutSession, -1);
    EXPECT_EQ(c.AdsInterval, 45);
    EXPECT_EQ(c.ListIAPActive.size(), 42u);  // absent: the default stays

    // An empty list counts as present: it replaces the three default fish ids instead of leaving
    // them.
    FirebaseConfig empty = Parse(R"({"sessionTutorial":{"FishId":[]}})");
    EXPECT_TRUE(empty.sessionTutorial->FishId.empty());
}

TEST(FirebaseConfig, NullIsToldFromAbsent) {
    FirebaseConfig c = Parse(R"({"offerInfo":null,"ListIAPActive":null,"AppId":null,"UpdateVersion":{"AndroidUrl":"u"}})");
    // Null empties a member according to its type: a record pointer becomes null, while lists and
    // texts become empty. Code reading offerInfo must therefore check it first.
    EXPECT_FALSE(c.offerInfo);
    EXPECT_TRUE(c.ListIAPActive.empty());
    EXPECT_TRUE(c.AppId.empty());
    ASSERT_TRUE(c.UpdateVersion);
    EXPECT_EQ(c.UpdateVersion->GetUpdateURL(), "u");
    EXPECT_FALSE(c.UpdateVersion->ForceUpdate);  // omitted inside the record: absent
    EXPECT_TRUE(c.sessionTutorial);              // absent at the top: the default
}

TEST(FirebaseConfig, OneBadValueVoidsEveryRemoteValue) {
    // Most texts pair the bad value with a good one that differs from its default, such as
    // AdsInterval 45 or AB_PvP2 true. If any good value were kept, the checks for 20 and false
    // would catch it.
    struct Case {
        const char* why;
        const char* text;
    } cases[] = {
        {"a text value without quotes", R"({"AdsInterval":45,"AppId":bladefin})"},
        {"a text where a number goes", R"({"AdsInterval":"45","AB_PvP2":true})"},
        {"a fraction where a whole number goes", R"({"AB_PvP2":true,"AdsInterval":4.5})"},
        {"a list of the wrong kind", R"({"AB_PvP2":true,"AB_SortShopValue":[1,2]})"},
        {"a bad member deep inside", R"({"AB_PvP2":true,"offerInfo":{"sessions":["x"]}})"},
        {"null for a flag", R"({"AB_PvP2":true,"AB_Revive":null})"},
        {"not an object", R"([1,2])"},
    };
    for (const Case& c : cases) {
        // A fresh log for each case makes the count of one error apply to that text alone.
        LogLines log;
        FirebaseConfig parsed = Parse(c.text);
        EXPECT_FALSE(parsed.AB_PvP2) << c.why;
        EXPECT_EQ(parsed.AdsInterval, 20) << c.why;
        EXPECT_EQ(parsed.AB_SortShopValue.size(), 5u) << c.why;
        ASSERT_EQ(log.errors.size(), 1u) << c.why;
        // rfind with position 0 looks at the start of the line only, so this is a test for the
        // prefix.
        EXPECT_EQ(log.errors[0].rfind("ParseConfig: error: ", 0), 0u) << c.why;
    }
    // An empty text also gives the defaults, which is what a manager without any configuration
    // text relies on.
    EXPECT_EQ(Parse("").AdsInterval, 20);
}

TEST(ConfigByVersion, PicksTheHighestEntryAtOrBelowTheBuild) {
    // Keeps the entries in the order given, so the cases can show that unsorted lists work as
    // well.
    auto make = [](std::vector<std::pair<std::string, bool>> entries) {
        BoolConfigByVersion flags;
        for (auto& [v, value] : entries) flags.configs.push_back({v, value});
        return flags;
    };
    // For build 1.5 with entries 1.0, 1.4 and 2.0, the highest entry not above the build is 1.4,
    // so the answer is true. Listing 2.0 first must not change the choice, as the case for build
    // 2.1 shows.
    struct Case {
        std::vector<std::pair<std::string, bool>> entries;
        const char* build;
        bool expected;
    } cases[] = {
        {{{"1.0", false}}, "5.0", false},
        {{{"9.0", true}}, "1.5", true},  // one entry applies to every build
        {{{"1.0", false}, {"1.4", true}, {"2.0", false}}, "1.5", true},
        {{{"2.0", false}, {"1.0", false}, {"1.4", true}}, "2.1", false},
        {{{"1.0", false}, {"1.4", true}, {"2.0", false}}, "1.0", false},
        {{{"1.0", false}, {"1.4", true}, {"2.0", false}}, "1.4", true},
        {{{"2.0", true}, {"3.0", false}}, "1.5", true},  // below every entry: the lowest
        {{{"1.2", true}, {"1.2.0", false}}, "1.2", true},  // 1.2 is below 1.2.0
        {{{"1.0", true}, {"x.y", false}}, "2.0", true},   // unreadable entries never answer
        {{{"1.0", true}, {"2.0", true}}, "latest", false}, // an unreadable build: false
        {{}, "1.0", false},
    };
    for (const Case& c : cases) {
        // Each case needs its own object, because a flag keeps the first answer it gives.
        BoolConfigByVersion flags = make(c.entries);
        EXPECT_EQ(flags.GetValueGreaterEqualTo(c.build), c.expected) << c.build;
    }
    BoolConfigByVersion flags = make({{"2.0", false}, {"1.0", true}, {"3.0", true}});
    EXPECT_TRUE(flags.GetValueGreaterEqualTo("1.5"));
    EXPECT_EQ(flags.configs.front().version, "1.0");  // sorted in place
    // Worked out afresh, 2.5 would pick the 2.0 entry and give false. The answer for 1.5 came from
    // the 1.0 entry, true, and is returned again.
    EXPECT_TRUE(flags.GetValueGreaterEqualTo("2.5"));  // the first answer stays
    BoolConfigByVersion fixed;
    // SetValue fixes the answer without any entries, where an empty list would otherwise give
    // false.
    fixed.SetValue(true);
    EXPECT_TRUE(fixed.GetValueGreaterEqualTo("1.0"));
}

TEST(ConfigByVersion, ReadsFromTheRemoteForm) {
    FirebaseConfig c = Parse(R"({"UpdateVersion":{"ForceUpdate":{"configs":[{"version":"1.0","value":false},)"
                             R"({"version":"2.0","value":true}],"AndroidUrl":"store"}}})");
    ASSERT_TRUE(c.UpdateVersion && c.UpdateVersion->ForceUpdate);
    EXPECT_EQ(c.UpdateVersion->ForceUpdate->AndroidUrl, "store");
    // The text does not mention this flag, so it keeps the value from its class. The entries are
    // then used as usual: build 2.3 picks 2.0, which is true.
    EXPECT_TRUE(c.UpdateVersion->ForceUpdate->isDirty);
    EXPECT_TRUE(c.UpdateVersion->ForceUpdate->GetValueGreaterEqualTo("2.3"));
}

namespace {

// A remote configuration service whose answers the test sets.
class FakeRemote final : public platform::RemoteConfig {
public:
    platform::RemoteValues values;
    platform::FetchInfo info;
    platform::FetchOutcome outcome = platform::FetchOutcome::Completed;
    bool available = true;
    // Requests are parked in these three slots, so nothing moves on until the test calls Answer.
    engine::Callback<bool> dependencies;
    engine::Callback<platform::FetchOutcome> fetched;
    engine::Callback<bool> activated;

    void CheckDependencies(engine::Callback<bool> done) override { dependencies = std::move(done); }
    void Fetch(engine::Callback<platform::FetchOutcome> done) override { fetched = std::move(done); }
    const platform::FetchInfo& Info() const override { return info; }
    void Activate(engine::Callback<bool> done) override { activated = std::move(done); }
    // Keys come out in the order the test listed them, and that fixes the order of members in the
    // joined text.
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (auto& [k, v] : values) keys.push_back(k);
        return keys;
    }
    std::string RawValue(const std::string& key) const override {
        for (auto& [k, v] : values)
            if (k == key) return v;
        // An unknown key gives an empty text and no error.
        return {};
    }
    // Runs the service's side the way the real one does: each reply on its own.
    void Answer() {
        // Each slot is emptied before its callback runs, so a reply cannot be delivered twice. The
        // order of the three lines matters: the dependency reply can lead to a fetch and the fetch
        // reply to an activation, and each is picked up by the line after it. One call thus
        // carries the whole exchange.
        if (dependencies) std::exchange(dependencies, {})(available);
        if (fetched) std::exchange(fetched, {})(outcome);
        if (activated) std::exchange(activated, {})(true);
    }
};

class FakeAnalytics final : public platform::Analytics {
public:
    struct Event {
        std::string outlet, name;
        // Optional, so that an event sent without parameters can be told from one with an empty
        // list.
        std::optional<platform::AnalyticsParams> params;
    };
    std::vector<Event> events;
    void LogEvent(const std::string& outlet, const std::string& name,
                  const std::optional<platform::AnalyticsParams>& params) override {
        events.push_back({outlet, name, params});
    }
    void SetUserProperty(const std::string&, const std::string&, const std::string&) override {}
};

// Returns the file's text unparsed, because the manager is expected to hold exactly the same
// characters.
std::string ShippedDefaults() {
    std::ifstream in(testing_data::ContentDir() + "/configs/firebaseconfig.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct RemoteRig {
    testing_support::TestEngine t;
    FakeRemote remote;
    FakeAnalytics analytics;
    FirebaseManager* manager = nullptr;
    RemoteRig() {
        PlayerPrefsHelper::DeleteAll();
        t->SetContentDir(testing_data::ContentDir());
        manager = t->CreateObject("FirebaseManager")->AddComponent<FirebaseManager>();
        // Both services are attached before Init, which makes its first request to the remote one.
        manager->remoteConfig = &remote;
        manager->analytics = &analytics;
        // Success is the normal case; tests of a failed or pending fetch overwrite it before
        // calling Run.
        remote.info.status = platform::LastFetchStatus::Success;
    }
    ~RemoteRig() { PlayerPrefsHelper::DeleteAll(); }
    // Init only starts the exchange; after Answer the manager has reached its final state, with no
    // frames to run.
    void Run() {
        manager->Init();
        remote.Answer();
    }
};

}  // namespace

TEST(FirebaseManager, JoinsFetchedValuesAsTheyCameAndCachesThem) {
    LogLines log;
    RemoteRig r;
    // Values are raw pieces of JSON: the text value brings its own quotes, while 30 and the record
    // have none.
    r.remote.values = {{"AdsInterval", "30"}, {"AppId", "\"1234567890\""}, {"offerInfo", "{\"sessions\":[2]}"}};
    r.Run();
    EXPECT_TRUE(r.manager->IsInitialized());
    EXPECT_TRUE(r.manager->IsRemoteConfigFetchComplete());
    const std::string joined = R"({"AdsInterval":30,"AppId":"1234567890","offerInfo":{"sessions":[2]}})";
    // The values are joined as they are under their keys, without parsing them, and the same text
    // goes into the cache.
    EXPECT_EQ(r.manager->DefaultsRemoteConfig(), joined);
    EXPECT_EQ(PlayerPrefsHelper::GetString(FirebaseManager::CONFIG_FIREBASE_LOCAL), joined);
    FirebaseConfig c = r.manager->ParseConfig<FirebaseConfig>();
    EXPECT_EQ(c.AdsInterval, 30);
    EXPECT_EQ(c.AppId, "1234567890");
    // The fetched record leaves this field out, so it takes the record class's 0 and not the 4 set
    // by FirebaseConfig's constructor.
    EXPECT_EQ(c.offerInfo->stepOutSession, 0);
    // No values give an empty text, not an empty object, so "nothing fetched" stays recognisable.
    EXPECT_EQ(FirebaseManager::JoinRemoteValues({}), "");
}

TEST(FirebaseManager, AMalformedRemoteValueIsStillCachedAndVoidsTheParse) {
    LogLines log;
    RemoteRig r;
    r.remote.values = {{"AdsInterval", "30"}, {"AppId", "bladefin"}};
    r.Run();
    // The word without quotes makes the joined text invalid JSON, but joining does not check it,
    // so it is cached as it stands. Parsing it then gives 20 instead of the fetched 30.
    EXPECT_EQ(PlayerPrefsHelper::GetString(FirebaseManager::CONFIG_FIREBASE_LOCAL), R"({"AdsInterval":30,"AppId":bladefin})");
    EXPECT_EQ(r.manager->ParseConfig<FirebaseConfig>().AdsInterval, 20);

    // The next start begins from that cached text, not from the shipped defaults.
    RemoteRig next;
    // The cache is filled after the rig is built, because the rig's constructor empties the
    // preferences.
    PlayerPrefsHelper::SetString(FirebaseManager::CONFIG_FIREBASE_LOCAL, R"({"AdsInterval":33})");
    // A faulted fetch brings no values, so the text checked next can only be the cached one.
    next.remote.outcome = platform::FetchOutcome::Faulted;
    next.Run();
    EXPECT_EQ(next.manager->DefaultsRemoteConfig(), R"({"AdsInterval":33})");
    EXPECT_FALSE(next.manager->IsRemoteConfigFetchComplete());
    EXPECT_NE(std::find(log.warnings.begin(), log.warnings.end(), "[RemoteConfig] Fetch encountered an error."), log.warnings.end())
        << "a failed fetch is a warning: the game goes on with the values it has";
}

TEST(FirebaseManager, WithoutAFetchTheShippedDefaultsHold) {
    LogLines log;
    struct Case {
        platform::LastFetchStatus status;
        platform::FetchFailure failure;
        const char* error;
        bool warning;  // a fetch still under way is no error
    } cases[] = {
        {platform::LastFetchStatus::Failure, platform::FetchFailure::Error, "[RemoteConfig] Fetch failed for unknown reason", false},
        {platform::LastFetchStatus::Pending, platform::FetchFailure::None, "[RemoteConfig] Latest Fetch call still pending.", true},
    };
    for (const Case& c : cases) {
        RemoteRig r;
        r.remote.info.status = c.status;
        r.remote.info.failure = c.failure;
        // A value is on offer, so finding the shipped text afterwards proves that the manager did
        // not read values after an unsuccessful status.
        r.remote.values = {{"AdsInterval", "30"}};
        r.Run();
        EXPECT_EQ(r.manager->DefaultsRemoteConfig(), ShippedDefaults());
        // Nothing is cached either, so a later start does not mistake the shipped defaults for
        // fetched values.
        EXPECT_FALSE(PlayerPrefsHelper::HasKey(FirebaseManager::CONFIG_FIREBASE_LOCAL));
        const auto& lines = c.warning ? log.warnings : log.errors;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.error);
    }
    // A fetch that brings no keys keeps the starting text and caches nothing.
    RemoteRig none;
    none.Run();
    // The fetch counts as complete even though it brought no keys; completion does not mean that
    // the text changed.
    EXPECT_TRUE(none.manager->IsRemoteConfigFetchComplete());
    EXPECT_EQ(none.manager->DefaultsRemoteConfig(), ShippedDefaults());
    EXPECT_FALSE(PlayerPrefsHelper::HasKey(FirebaseManager::CONFIG_FIREBASE_LOCAL));

    // Dependencies unavailable: no fetch, an empty text, constructor defaults.
    RemoteRig down;
    down.remote.available = false;
    down.Run();
    EXPECT_FALSE(down.manager->IsInitialized());
    // The shipped defaults are not used on this path, so parsing falls back to the constructor's
    // values, such as 20 for AdsInterval.
    EXPECT_TRUE(down.manager->DefaultsRemoteConfig().empty());
    EXPECT_EQ(log.errors.back(), "Could not resolve all Firebase dependencies: UnavailableOther");
    EXPECT_EQ(down.manager->ParseConfig<FirebaseConfig>().AdsInterval, 20);
}

TEST(FirebaseManager, EventsArriveWithValidNamesAndTypedParameters) {
    LogLines log;
    RemoteRig r;
    r.manager->LogEvent("level up", FirebaseManager::Parameters{
                                          {"time-left", 3.5}, {"kills", 7}, {"missing", std::nullopt}, {"map", std::string("relic")}});
    ASSERT_EQ(r.analytics.events.size(), 1u);
    const auto& e = r.analytics.events[0];
    EXPECT_EQ(e.outlet, "FIREBASE");
    // The space in the event name becomes an underscore, and so does the hyphen in "time-left"
    // below.
    EXPECT_EQ(e.name, "level_up");
    ASSERT_TRUE(e.params);
    // Four parameters went in and three come out: the one without a value is dropped with a
    // warning, so "map" moves up to index 2.
    ASSERT_EQ(e.params->size(), 3u);
    EXPECT_EQ((*e.params)[0].name, "time_left");
    EXPECT_EQ(std::get<double>((*e.params)[0].value), 3.5);
    // The plain int 7 arrives as a 64-bit integer, while 3.5 stays a double; std::get would throw
    // if the type were another.
    EXPECT_EQ(std::get<std::int64_t>((*e.params)[1].value), 7);
    EXPECT_EQ(std::get<std::string>((*e.params)[2].value), "relic");
    EXPECT_EQ(log.warnings, std::vector<std::string>{"LogEvent:: Parameter missing is null"});
    r.manager->LogEvent("plain name");
    EXPECT_EQ(r.analytics.events[1].name, "plain name");  // passed on unchanged
    EXPECT_FALSE(r.analytics.events[1].params);
}
