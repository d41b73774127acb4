// The user data service: coins, diamonds, energy and its recovery clock.
#include "engine/core/debug_log.h"
#include "save/date_text.h"
#include "save/saturating.h"
#include "save/user_data_hooks.h"
#include "save/user_data_service.h"

#include <algorithm>
#include <chrono>

void UserDataService::PlaySound(const char* name) const {
    // The hook is optional; with none set, the balance changes without a sound.
    if (UserDataHooks::playSound) UserDataHooks::playSound(name);
}

// Every change of a balance is a grant or a charge: it is on disk when the call
// returns (or, inside `Together`, when the group ends).
void UserDataService::PlusCoinBalance(int n) {
    // A negative stored balance counts as 0 before the addition: -50 plus 30 gives 30. The sum is
    // made in 64 bits, so it cannot overflow an int before Saturating::Balance receives it.
    Doc().CoinBalance = Saturating::Balance(static_cast<std::int64_t>(std::max(0, Doc().CoinBalance)) + n);
    Doc().LastCoinAdd = n;
    engine::LogDebug("Plus coin{}", Doc().CoinBalance);
    if (n > 0) PlaySound("IncreaseCoin");
    Save(true);
}

void UserDataService::MinusCoinBalance(int n) {
    // The charge is kept as a negative amount: 100 minus 30 leaves 70 and records -30. A plain
    // minus would overflow for the smallest int.
    Doc().LastCoinAdd = Saturating::Negate(n);
    Doc().CoinBalance = Saturating::Balance(static_cast<std::int64_t>(std::max(0, Doc().CoinBalance)) - n);
    if (n > 0) PlaySound("IncreaseCoin");
    Save(true);
}

void UserDataService::PlusDiamondBalance(int n) {
    Doc().DiamondBalance = Saturating::Balance(static_cast<std::int64_t>(std::max(0, Doc().DiamondBalance)) + n);
    Doc().LastDiamondAdd = n;
    engine::LogDebug("Plus diamond{}", Doc().DiamondBalance);
    if (n > 0) PlaySound("IncreaseCoin");
    Save(true);
}

void UserDataService::MinusDiamondBalance(int n) {
    Doc().LastDiamondAdd = Saturating::Negate(n);
    Doc().DiamondBalance =
        Saturating::Balance(static_cast<std::int64_t>(std::max(0, Doc().DiamondBalance)) - n);
    if (n > 0) PlaySound("IncreaseCoin");
    Save(true);
}

// Energy is only marked as changed here, while coins and diamonds call Save at once.
void UserDataService::PlusEnergy(int n) {
    Doc().CurrentEnergy = Saturating::Add(Doc().CurrentEnergy, n);
    engine::Log::Warn("============>Plus energy: {}", n);
    SetDirty();
}

void UserDataService::MinusEnergy(int n) {
    // Energy stops at 0, so charging 5 from 3 leaves 0 and the caller is not told of the
    // shortfall.
    Doc().CurrentEnergy = std::max(0, Saturating::Subtract(Doc().CurrentEnergy, n));
    SetDirty();
}

// Does nothing until a document is loaded. The correction is not marked as a change, so it does
// not ask for a save by itself.
void UserDataService::ReadNegativeBalancesAsZero() {
    if (!userData) return;
    if (Doc().CoinBalance < 0) Doc().CoinBalance = 0;
    if (Doc().DiamondBalance < 0) Doc().DiamondBalance = 0;
}

// Gives the seconds since recovery began. Zero can also mean that no recovery is running or that
// the stored start is unreadable. A start later than Now() gives a negative number.
double UserDataService::TimeRecovery() const {
    if (!Doc().IsRecovering) return 0;
    auto start = DateText::ParseDateTime(Doc().TimeStartRecovery);
    if (!start) {
        engine::Log::Warn("TimeRecovery: unreadable start time \"{}\"", Doc().TimeStartRecovery);
        return 0;
    }
    return std::chrono::duration<double>(Now() - *start).count();
}
