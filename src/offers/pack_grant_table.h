#pragma once
// The grant table: for every pack id the game grants, the steps of its grant in
// order, by the way of granting the pack list gives it (offers/pack_table.h).
// An id missing there, or listed as not granted, is not granted.
#include <string>
#include <vector>

enum class GrantStep {
    Content,          // the fish, blades and trails of the pack's record
    Coins,            // the record's coins, saved and announced
    Diamonds,         // the record's diamonds, saved and announced
    NoAds,            // adverts off, the banner hidden, the no-ads analytics
    NoAdsSaved,       // as NoAds, with one more forced save after switching adverts off
    BuyPackEvent,     // the pack analytics event
    ReviveCharm,      // the revive charm, saved
    ChristmasTicket,  // the Christmas pass ticket, saved
    ChristmasVip,     // the Christmas VIP ticket: the whole pass at once, saved
    MidAutumnTicket,  // the Mid-Autumn pass ticket, saved
};

class PackGrantTable {
public:
    // The steps of that exact pack id (possibly none), or null when the table does not define it.
    static const std::vector<GrantStep>* Find(const std::string& id);
};
