#pragma once
// Tests set up a saved document's state directly (a level, a balance, a fresh
// document) where the game itself would reach it through play; the game's own
// code can only change the document through the save service's operations.
#include "save/user_data_service.h"

#include <memory>

struct SavedDocumentTestAccess {
    static UserData& Edit(UserDataService& service) { return service.userData.Edit(); }
    static void Replace(UserDataService& service, std::unique_ptr<UserData> doc) { service.userData = std::move(doc); }
};

inline UserData& EditDocument(UserDataService& service) { return SavedDocumentTestAccess::Edit(service); }
inline void ReplaceDocument(UserDataService& service, std::unique_ptr<UserData> doc) {
    SavedDocumentTestAccess::Replace(service, std::move(doc));
}
