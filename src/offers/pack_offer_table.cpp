#include "offers/pack_offer_table.h"

#include "framework/gui/gui_name.h"
#include "offers/iap_manager.h"

#include <array>

namespace pack_offer {

namespace {
using GFramework::GUI::GUIName;
const std::array<Entry, 8> kEntries = {{
    {GUIName::GUI_TheFirstRarePopupHandler, IAPManager::thefirstrare, nullptr},
    {GUIName::GUI_WellcomeNewbiePopupHandler, IAPManager::wellcomnewbie, nullptr},
    {GUIName::GUI_OfferLengendPackHandler, IAPManager::newlegendary, nullptr},
    {GUIName::GUI_RareElementalPopupHandler, IAPManager::elementalrare, nullptr},
    {GUIName::GUI_LegendElementalPopupHandler, IAPManager::elementalPack, nullptr},
    {GUIName::GUI_YinYangPopupHandler, IAPManager::yinyangofthesea, nullptr},
    {GUIName::GUI_MightyMarinePopupHandler, IAPManager::mightymarine, nullptr},
    {GUIName::GUI_VurozurazOfferHandler, IAPManager::VurozurazOfferDiscount, IAPManager::VurozurazOfferOrigin},
}};
}  // namespace

const Entry* ForView(int view) {
    for (const Entry& e : kEntries)
        if (e.view == view) return &e;
    return nullptr;
}

bool IsPackView(int view) { return ForView(view) != nullptr; }

}  // namespace pack_offer
