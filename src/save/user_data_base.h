#pragma once
// The base of the saved document, with a class-wide change notice that the game
// declares for later use and nothing raises yet.
#include "engine/core/event.h"
#include "save/storage_data_base.h"

#include <string>

namespace GFramework::GameData {

template <class T> class UserDataBase : public StorageDataBase<T> {
public:
    static inline engine::Event<const std::string&> OnDataChanged;
};

}  // namespace GFramework::GameData
