#include "offers/pack_grant_table.h"

#include "offers/iap_manager.h"

#include <algorithm>

namespace {

using S = GrantStep;
using M = IAPManager;

struct Group {
    std::vector<std::string> packs;
    std::vector<GrantStep> steps;
};

const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {{M::plus1000goldPack, M::goldcoinPack, M::goldchestPack, M::offer1000goldPack, M::goldcoinPackOrigin,
          M::goldchestPackOrigin},
         {S::Coins, S::BuyPackEvent}},
        {{M::diamondSmall, M::diamondMedium, M::diamondUltra}, {S::Diamonds, S::BuyPackEvent}},
        {{M::NoAdsID}, {S::NoAdsSaved, S::Content}},
        // Its items come with the shop's reveal of this pack, not here.
        {{M::megaPack}, {S::NoAdsSaved}},
        {{M::wellcomnewbie, M::wellcomnewbiediscount}, {S::NoAds, S::Content, S::Coins}},
        {{M::elementalPack, M::elementalrare, M::thefirstrare, M::newlegendary, M::yinyangofthesea, M::mightymarine,
          M::armsofgod, M::deepbeastPack, M::festivePack, M::gentlemanPack, M::hellochristmasPack,
          M::discounthellochristmasPack, M::VurozurazOfferOrigin, M::VurozurazOfferDiscount, M::MuscleFishMinigame,
          M::DemonBladeMinigame, M::RivenBladeMinigame, M::MjolnirBladeMinigame, M::PlasmaBladeMinigame,
          M::DragonBladeOrigin, M::DragonBladeDiscount, M::EngineSword, M::CinderBlade, M::EnchantedBlade,
          M::FrostbiteBlade, M::MoonsickleBlade, M::snowQueenFish, M::snowGlobeFish},
         {S::Content, S::Coins}},
        {{M::reviveCharm}, {S::ReviveCharm}},
        {{M::christmasTicket, M::XmasTicketDiscount}, {S::Content, S::ChristmasTicket}},
        {{M::XmasTicketSuper}, {S::Content, S::ChristmasVip}},
        {{M::MidAutumnTicketOrigin, M::MidAutumnTicketDiscount}, {S::Content, S::MidAutumnTicket}},
        // On sale, and recorded as bought; the booster itself arrives with a saved document.
        {{M::offerboosterPack}, {}},
    };
    return groups;
}

}  // namespace

const std::vector<GrantStep>* PackGrantTable::Find(const std::string& id) {
    for (const Group& group : Groups())
        if (std::find(group.packs.begin(), group.packs.end(), id) != group.packs.end()) return &group.steps;
    return nullptr;
}
