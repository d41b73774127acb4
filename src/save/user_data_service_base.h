#pragma once
// The generic owner of a saved document, a scene singleton: loads it (or makes a fresh one) when its
// Init routine runs, hands the one instance out through `userData`, and writes it
// to the preference store by a dirty mark, a five-second autosave that waits while
// a match is playing, and a forced write when the game pauses. Writing puts the
// text in the store only; the store's flush makes it durable.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/debug_log.h"
#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "framework/singleton/singleton_mono.h"
#include "save/player_prefs_helper.h"

#include <memory>
#include <string>

template <class TService, class TDocument> class UserDataServiceBase : public SingletonMono<TService> {
public:
    static constexpr const char* USER_DATA_PREF = "USER_DATA_PREF";
    // Where the text of an unreadable document is kept: the first one ever, and the latest other one.
    static constexpr const char* UNREADABLE_PREF = "USER_DATA_PREF_UNREADABLE";
    static constexpr const char* LATER_UNREADABLE_PREF = "USER_DATA_PREF_UNREADABLE_LAST";

    engine::Event<> OnUserDataChanged;  // declared for listeners to come; nothing raises it
    std::unique_ptr<TDocument> userData;
    bool IsInited = false;
    int currentQuality = 0;
    float timeShowFullAds = 0;

    bool IsNewUser() const { return isNewUser; }
    bool IsDirty() const { return isDirty; }

    virtual bool GamePlayIsPlaying() const { return false; }

    void OnPause(bool paused) override {
        if (paused) Save(true);
    }

    // The autosave tick.
    void Update() override {
        timer += static_cast<float>(this->GetEngine().Time().deltaTime);
        if (timer > saveInterval) {
            if (!GamePlayIsPlaying()) Save(false);
            totalTime += timer;
            timer = 0;
        }
    }

    virtual void CreateNewUserData() {
        userData = std::make_unique<TDocument>();
        isNewUser = true;
    }

    // Reads the document, or makes a fresh one, then marks the service ready at the
    // end of the frame.
    virtual engine::Routine Init() {
        LoadOrCreate();
        co_await engine::Wait::EndOfFrame();
        IsInited = true;
    }

    void SetDirty() { isDirty = true; }

    virtual void Save(bool force) {
        if (!userData || !(isDirty || force)) return;
        isDirty = false;
        std::string json = userData->ToJSonString();
        PlayerPrefsHelper::SetString(USER_DATA_PREF, json);
        engine::LogDebug("-----> save! {}", json);
    }

protected:
    void LoadOrCreate() {
        if (!PlayerPrefsHelper::HasKey(USER_DATA_PREF)) {
            CreateNewUserData();
            return;
        }
        std::string text = PlayerPrefsHelper::GetString(USER_DATA_PREF);
        std::string error;
        userData = TDocument::FromJSonString(text, &error);
        if (userData) return;
        KeepUnreadable(text, error);
        CreateNewUserData();
    }

    // A damaged document is never silently replaced: its text is kept under a key
    // of its own, and made durable, before a fresh document can be written over it.
    void KeepUnreadable(const std::string& text, const std::string& error) {
        const char* key = UNREADABLE_PREF;
        if (PlayerPrefsHelper::HasKey(UNREADABLE_PREF) && PlayerPrefsHelper::GetString(UNREADABLE_PREF) != text)
            key = LATER_UNREADABLE_PREF;
        PlayerPrefsHelper::SetString(key, text);
        PlayerPrefsHelper::Save();
        engine::Log::Error("The saved document cannot be read ({}); its text is kept under \"{}\" and a fresh one is made",
                           error, key);
    }

    bool isDirty = false;
    float timer = 0;
    float saveInterval = 5;
    float totalTime = 0;
    bool isNewUser = false;
};
