#include "offers/pack_grant_table.h"

#include "offers/pack_table.h"

namespace {

using S = GrantStep;

// The steps of each way of granting, in order.
const std::vector<GrantStep>* StepsOf(PackGrant grant) {
    static const std::vector<GrantStep> coins{S::Coins, S::BuyPackEvent};
    static const std::vector<GrantStep> diamonds{S::Diamonds, S::BuyPackEvent};
    static const std::vector<GrantStep> noAds{S::NoAdsSaved, S::Content};
    // Its items come with the shop's reveal of this pack, not here.
    static const std::vector<GrantStep> mega{S::NoAdsSaved};
    static const std::vector<GrantStep> newbie{S::NoAds, S::Content, S::Coins};
    static const std::vector<GrantStep> content{S::Content, S::Coins};
    static const std::vector<GrantStep> reviveCharm{S::ReviveCharm};
    static const std::vector<GrantStep> christmasTicket{S::Content, S::ChristmasTicket};
    static const std::vector<GrantStep> christmasVip{S::Content, S::ChristmasVip};
    static const std::vector<GrantStep> midAutumnTicket{S::Content, S::MidAutumnTicket};
    // On sale, and recorded as bought; the booster itself arrives with a saved document.
    static const std::vector<GrantStep> booster{};
    switch (grant) {
    case PackGrant::Coins: return &coins;
    case PackGrant::Diamonds: return &diamonds;
    case PackGrant::NoAds: return &noAds;
    case PackGrant::Mega: return &mega;
    case PackGrant::Newbie: return &newbie;
    case PackGrant::Content: return &content;
    case PackGrant::ReviveCharm: return &reviveCharm;
    case PackGrant::ChristmasTicket: return &christmasTicket;
    case PackGrant::ChristmasVip: return &christmasVip;
    case PackGrant::MidAutumnTicket: return &midAutumnTicket;
    case PackGrant::Booster: return &booster;
    case PackGrant::Undefined: return nullptr;
    }
    return nullptr;
}

}  // namespace

const std::vector<GrantStep>* PackGrantTable::Find(const std::string& id) {
    const pack_table::Pack* pack = pack_table::Find(id);
    return pack ? StepsOf(pack->grant) : nullptr;
}
