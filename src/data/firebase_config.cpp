/*
 * Builds the default values that FirebaseConfig's field list cannot hold in place, one static
 * function per field. None of them reads any state, so repeated calls give equal, independent
 * values. Where a record is returned as a braced list, the values follow the order of its own
 * field list, so reordering those fields changes the defaults here.
 */
#include "data/firebase_config.h"


namespace {

BoolConfigByVersion NoUpdateForAnyVersion() {
    BoolConfigByVersion flags;
    flags.configs.push_back({"1.0", false});
    return flags;
}

}  // namespace

std::vector<std::string> FirebaseConfig::DefaultSortShopValue() {
    return {"unlocked", "video_ads", "coin", "iap", "progression"};
}

UpdateVersionConfig FirebaseConfig::DefaultUpdateVersion() {
    ::UpdateVersionConfig update;
    update.NotifyUpdate = NoUpdateForAnyVersion();
    update.ForceUpdate = NoUpdateForAnyVersion();
    return update;
}

OfferInfo FirebaseConfig::DefaultOfferInfo() { return {{5, 9, 12, 15}, 4}; }

SessionTutorial FirebaseConfig::DefaultSessionTutorial() { return {{"shark", "nemo", "turtle"}}; }

std::vector<std::string> FirebaseConfig::DefaultListIAPActive() {
    static const char* const packs[] = {
        "noads", "welcomenewbie", "welcomenewbiediscount", "thefirstrare", "newlegendary", "yinyangofthesea",
        "mightymarine", "elemental", "elementalrare", "1000gold", "offer1000gold", "2000gold", "5000gold",
        "origin2000gold", "origin5000gold", "megapack", "festive", "gentman", "offerboosterpack", "instantitem",
        "vurozurazofferorigin", "vurozurazofferdiscount", "musclefishminigame", "demonblademinigame",
        "rivenblademinigame", "mjolnirblademinigame", "plasmablademinigame", "dragonbladeorigin",
        "dragonbladediscount", "diamondsmall", "diamondmedium", "diamondultra", "enginesword", "cinderblade",
        "enchantedblade", "frostbiteblade", "moonsickleblade", "christmasticket", "discountxmasticket",
        "superxmasticket", "snowqueenfish", "snowglobefish",
    };
    std::vector<std::string> ids;
    // The left operand must be a std::string, as two character pointers cannot be added. The table
    // holds short names: "noads" becomes the shared prefix followed by noads.
    for (const char* pack : packs) ids.push_back(std::string("com.velmor.") + pack);
    return ids;
}

// Each triple is TimeStartEvent, TimeDelayToActive, TimeDurationEvent: the first event has start
// 80, delay 2 and duration 13.
std::vector<SkillEventData> FirebaseConfig::DefaultMapSkillEventData() { return {{80, 2, 13}, {50, 2, 13}, {20, 2, 13}}; }

InstantUnlockConfig FirebaseConfig::DefaultInstantUnlock() { return {{}, 3, 3}; }

MidAutumnConfig FirebaseConfig::DefaultMidAutumn() { return {false, 4, {}, {}}; }

XmasConfig FirebaseConfig::DefaultXmas() { return {false, 4}; }

// These values hold until a remote record replaces them: a remote one that leaves out
// OpenAdsCapingTime starts from 90, the record's own default, not from the 30 set here.
GoogleMobileAdsData FirebaseConfig::DefaultGoogleMobileAds() {
    ::GoogleMobileAdsData ads;
    ads.EnableOpenAds = true;
    ads.OpenAdsCapingTime = 30;
    ads.EnableNativeAds = true;
    ads.NativeAdsFreshTime = 20;
    return ads;
}

ODEEOAudioAds FirebaseConfig::DefaultAudioAds() {
    ::ODEEOAudioAds audio;
    audio.Enable = true;
    audio.DelayTime = 0;
    audio.ShowAfterIS = 1;
    audio.ShowEveryIS = 2;
    return audio;
}

