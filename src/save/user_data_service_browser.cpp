// The saved document in a build hosted by a web page: it comes from the bridge's
// loaded data and goes back through the bridge, which writes nothing over data
// that never loaded.
#include "save/user_data_service.h"

#include "platform/web_communication.h"

engine::Routine UserDataService::Init() {
    if (!web_) {
        // The phone's path: the document from the preference store.
        LoadOrCreate();
        AfterLoad();
        co_await engine::Wait::EndOfFrame();
        IsInited = true;
        co_return;
    }
    co_await engine::Wait::Ended(web_->Start(&platform::WebCommunication::LoadData));
    const std::string text = web_->GetUserData();
    bool read = false;
    if (!text.empty()) {
        std::string error;
        std::vector<std::string> faults;
        userData = UserData::FromJSonString(text, &error, &faults);
        read = static_cast<bool>(userData);
        if (!read || !faults.empty()) {
            // Kept beside the table, so the text that did not read is not lost.
            web_->AddPlayerPref(read ? LATER_UNREADABLE_PREF : UNREADABLE_PREF, text);
            engine::Log::Error("The page's saved document does not read whole ({}{} value(s))", error, faults.size());
        }
    }
    if (!read) {
        CreateNewUserData();
        Doc().SetDefault();
    }
    AfterLoad();
    co_await engine::Wait::EndOfFrame();
    IsInited = true;
}

void UserDataService::Save(bool force) {
    if (!web_) {
        UserDataServiceBase::Save(force);
        return;
    }
    if (!userData || !(isDirty || force)) return;
    isDirty = false;
    std::string json = userData->ToJSonString();
    web_->SetUserData(json);
    web_->SavePlayerPref();
    web_->SaveUserData();
    engine::LogDebug("-----> save! {}", json);
}
