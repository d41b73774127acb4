/*
 * Pairs eight popup view ids with the product id that each sells. Lookups scan one constant array,
 * and IsPackView relies on ForView, so a view counts as a pack popup exactly when it has a row
 * here.
 */
#include "offers/pack_offer_table.h"

#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"

#include <array>

namespace pack_offer {

namespace {
using GFramework::GUI::GUIName;
const std::array<Entry, 8> kEntries = {{
    {GUIName::GUI_TheFirstRarePopupHandler, IAPManager::thefirstrare},
    {GUIName::GUI_WellcomeNewbiePopupHandler, IAPManager::wellcomnewbie},
    {GUIName::GUI_OfferLengendPackHandler, IAPManager::newlegendary},
    {GUIName::GUI_RareElementalPopupHandler, IAPManager::elementalrare},
    {GUIName::GUI_LegendElementalPopupHandler, IAPManager::elementalPack},
    {GUIName::GUI_YinYangPopupHandler, IAPManager::yinyangofthesea},
    {GUIName::GUI_MightyMarinePopupHandler, IAPManager::mightymarine},
    {GUIName::GUI_VurozurazOfferHandler, IAPManager::VurozurazOfferDiscount},
}};
}  // namespace

// The result points into the static array, so callers neither free it nor need to copy it.
const Entry* ForView(int view) {
    for (const Entry& e : kEntries)
        if (e.view == view) return &e;
    return nullptr;
}

bool IsPackView(int view) { return ForView(view) != nullptr; }

}  // namespace pack_offer
