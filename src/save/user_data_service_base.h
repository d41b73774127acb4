#pragma once
// The generic owner of a saved document, a scene singleton: loads it (or makes a fresh one) when its
// Init routine runs, hands the one instance out through `userData`, and writes it
// to the preference store at two levels of durability:
// - a forced save (`Save(true)`, what every grant and charge makes) writes the
//   document and flushes the store to disk before it returns, so whatever the
//   game shows next is already kept;
// - a dirty mark (`SetDirty`, `Save(false)`) is written and flushed by the
//   service's own tick within a second (`saveInterval`), whoever else flushes.
// A forced write also happens when the game pauses.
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
#include <vector>

template <class TService, class TDocument> class UserDataServiceBase;

// The document as the rest of the game holds it: read only. Only the save
// service's own operations change a field, so every change is marked and saved by
// the rule its operation states.
template <class TService, class TDocument> class SavedDocument {
public:
    const TDocument* operator->() const { return doc_.get(); }
    const TDocument& operator*() const { return *doc_; }
    const TDocument* get() const { return doc_.get(); }
    explicit operator bool() const { return doc_ != nullptr; }

private:
    friend TService;
    friend class UserDataServiceBase<TService, TDocument>;
    friend struct SavedDocumentTestAccess;  // tests set documents up with it

    SavedDocument& operator=(std::unique_ptr<TDocument> doc) {
        doc_ = std::move(doc);
        return *this;
    }
    TDocument& Edit() { return *doc_; }

    std::unique_ptr<TDocument> doc_;
};

template <class TService, class TDocument> class UserDataServiceBase : public SingletonMono<TService> {
public:
    static constexpr const char* USER_DATA_PREF = "USER_DATA_PREF";
    // Where the text of an unreadable document is kept: the first one ever, and the latest other one.
    static constexpr const char* UNREADABLE_PREF = "USER_DATA_PREF_UNREADABLE";
    static constexpr const char* LATER_UNREADABLE_PREF = "USER_DATA_PREF_UNREADABLE_LAST";

    engine::Event<> OnUserDataChanged;  // declared for listeners to come; nothing raises it
    SavedDocument<TService, TDocument> userData;
    bool IsInited = false;
    int currentQuality = 0;
    float timeShowFullAds = 0;

    bool IsNewUser() const { return isNewUser; }
    bool IsDirty() const { return isDirty; }

    virtual bool GamePlayIsPlaying() const { return false; }

    void OnPause(bool paused) override {
        if (paused) Save(true);
    }

    // The flush tick: anything written to the store but not yet on disk (the
    // document's dirty mark, or a value some other part set without flushing) is
    // flushed once it has waited `saveInterval`.
    void Update() override {
        float dt = static_cast<float>(this->GetEngine().Time().unscaledDeltaTime);
        totalTime += dt;
        if (!isDirty && !PlayerPrefsHelper::HasUnsavedChanges()) {
            timer = 0;
            return;
        }
        timer += dt;
        if (timer < saveInterval) return;
        timer = 0;
        Save(false);
        PlayerPrefsHelper::Save();
    }

    virtual void CreateNewUserData() {
        userData = std::make_unique<TDocument>();
        isNewUser = true;
    }

    // Reads the document, or makes a fresh one, then marks the service ready at the
    // end of the frame.
    virtual engine::Routine Init() {
        LoadOrCreate();
        AfterLoad();
        co_await engine::Wait::EndOfFrame();
        IsInited = true;
    }

    void SetDirty() { isDirty = true; }

    // Runs once the document is read or made, before anything else sees it.
    virtual void AfterLoad() {}

    // Writes the document into the store when it is dirty or `force`d; a forced
    // save also flushes the store, unless a group of changes is being made (then
    // the group's end flushes once).
    virtual void Save(bool force) {
        if (!userData || !(isDirty || force)) return;
        isDirty = false;
        std::string json = userData->ToJSonString();
        PlayerPrefsHelper::SetString(USER_DATA_PREF, json);
        engine::LogDebug("-----> save! {}", json);
        if (!force) return;
        if (groupDepth > 0) {
            groupNeedsFlush = true;
            return;
        }
        PlayerPrefsHelper::Save();
    }

    // Makes `changes` durable together: forced saves inside write the document but
    // the store is flushed once, at the end, so a kill never keeps half of them
    // (a price charged without its item, half a pack).
    template <class F> void Together(F&& changes) {
        ++groupDepth;
        try {
            changes();
        } catch (...) {
            --groupDepth;
            throw;
        }
        if (--groupDepth > 0) return;
        if (groupNeedsFlush || isDirty) {
            groupNeedsFlush = false;
            isDirty = true;
            Save(true);
        }
    }

protected:
    // The document for the service's own operations to change.
    TDocument& Doc() { return userData.Edit(); }
    const TDocument& Doc() const { return *userData; }

    void LoadOrCreate() {
        if (!PlayerPrefsHelper::HasKey(USER_DATA_PREF)) {
            CreateNewUserData();
            return;
        }
        std::string text = PlayerPrefsHelper::GetString(USER_DATA_PREF);
        std::string error;
        std::vector<std::string> faults;
        userData = TDocument::FromJSonString(text, &error, &faults);
        if (userData) {
            // One bad value costs only itself: the rest of the document is kept.
            if (faults.empty()) return;
            for (const std::string& fault : faults)
                engine::Log::Error("The saved document: {}; that value is read as zero", fault);
            const char* key = KeepUnreadable(text);
            engine::Log::Error("The saved document has {} value(s) that do not read; its whole text is kept under \"{}\"",
                               faults.size(), key);
            return;
        }
        const char* key = KeepUnreadable(text);
        engine::Log::Error("The saved document cannot be read ({}); its text is kept under \"{}\" and a fresh one is made",
                           error, key);
        CreateNewUserData();
    }

    // A damaged document is never silently replaced: its text is kept under a key
    // of its own, and made durable, before anything can be written over it.
    const char* KeepUnreadable(const std::string& text) {
        const char* key = UNREADABLE_PREF;
        if (PlayerPrefsHelper::HasKey(UNREADABLE_PREF) && PlayerPrefsHelper::GetString(UNREADABLE_PREF) != text)
            key = LATER_UNREADABLE_PREF;
        PlayerPrefsHelper::SetString(key, text);
        PlayerPrefsHelper::Save();
        return key;
    }

    bool isDirty = false;
    int groupDepth = 0;
    bool groupNeedsFlush = false;
    float timer = 0;         // real seconds the oldest unflushed change has waited
    float saveInterval = 1;  // at most this long between a change and its flush
    float totalTime = 0;
    bool isNewUser = false;
};
