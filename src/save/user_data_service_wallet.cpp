// The user data service: coins, diamonds, energy and its recovery clock.
#include "save/date_text.h"
#include "engine/core/debug_log.h"
#include "save/user_data_hooks.h"
#include "save/user_data_service.h"

#include <algorithm>
#include <chrono>

void UserDataService::PlaySound(const char* name) const {
    if (UserDataHooks::playSound) UserDataHooks::playSound(name);
}

void UserDataService::PlusCoinBalance(int n) {
    userData->CoinBalance += n;
    userData->LastCoinAdd = n;
    engine::LogDebug("Plus coin{}", userData->CoinBalance);
    if (n > 0) PlaySound("IncreaseCoin");
}

void UserDataService::MinusCoinBalance(int n) {
    userData->LastCoinAdd = -n;
    userData->CoinBalance = std::max(0, userData->CoinBalance - n);
    if (n > 0) PlaySound("IncreaseCoin");
}

void UserDataService::PlusDiamondBalance(int n) {
    userData->DiamondBalance += n;
    userData->LastDiamondAdd = n;
    engine::LogDebug("Plus diamond{}", userData->DiamondBalance);
    if (n > 0) PlaySound("IncreaseCoin");
}

void UserDataService::MinusDiamondBalance(int n) {
    userData->LastDiamondAdd = -n;
    userData->DiamondBalance = std::max(0, userData->DiamondBalance - n);
    if (n > 0) PlaySound("IncreaseCoin");
}

void UserDataService::PlusEnergy(int n) {
    userData->CurrentEnergy += n;
    engine::Log::Warn("============>Plus energy: {}", n);
}

void UserDataService::MinusEnergy(int n) { userData->CurrentEnergy = std::max(0, userData->CurrentEnergy - n); }

double UserDataService::TimeRecovery() const {
    if (!userData->IsRecovering) return 0;
    auto start = DateText::ParseDateTime(userData->TimeStartRecovery);
    if (!start) {
        engine::Log::Warn("TimeRecovery: unreadable start time \"{}\"", userData->TimeStartRecovery);
        return 0;
    }
    return std::chrono::duration<double>(Now() - *start).count();
}
