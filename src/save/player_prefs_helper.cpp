/*
 * Forwards each call to the preference store that is current at that moment, so nothing is cached
 * here and a newly installed store serves the very next call. Writes go to the store at once but
 * are made durable by Save, which callers such as the level-up report call after their last write.
 */
#include "save/player_prefs_helper.h"

#include "engine/storage/pref_store.h"

void PlayerPrefsHelper::Install(engine::PrefStore* store) { engine::PrefStore::InstallCurrent(store); }

engine::PrefStore& PlayerPrefsHelper::Store() { return engine::PrefStore::Current(); }

int PlayerPrefsHelper::GetInt(std::string_view key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefsHelper::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
float PlayerPrefsHelper::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefsHelper::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::string PlayerPrefsHelper::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefsHelper::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
// Bools share the int storage, so the default is turned into 1 or 0 first. A stored 2 reads as
// true, a stored -1 as false.
bool PlayerPrefsHelper::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) > 0; }
void PlayerPrefsHelper::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
bool PlayerPrefsHelper::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefsHelper::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefsHelper::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefsHelper::Save() { Store().Flush(); }
bool PlayerPrefsHelper::HasUnsavedChanges() { return Store().HasUnsavedChanges(); }
