/*
 * Lets the player pick a region and stores it as the last selected one. Show builds the entries on
 * its first run and switches on the saved region; after that Choose moves the selection as toggles
 * go on, and nothing is saved until OnClickSetRegion. The empty code is both the first region and
 * the default when nothing is saved. The opener's OnClose runs directly when the region stays the
 * same, and is handed to the multiplayer manager when it changes.
 */
#include "online/change_region_popup.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "engine/ui/xml/binder.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "framework/names/player_pref_keys.h"
#include "online/multiplayer_manager.h"
#include "save/player_prefs_helper.h"

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;

const std::vector<std::string>& PhotonRegion::ListRegion() {
    // Positions matter: Build pairs this list by index with the children of RootRegionItem, so the
    // list and the view file must change together.
    static const std::vector<std::string> list{"",   "us", "asia", "au", "eu", "cae", "in", "jp",
                                               "ru", "rue", "za",  "sa", "kr", "tr",  "usw"};
    return list;
}

void RegionSelectItem::Init(const std::string& id) {
    RegionID = id;
    if (RegionName) RegionName->SetKey("ID_LOBBY_REGION_" + id);
}

void RegionSelectItem::SetToggle(bool isOn) {
    // With a notifying setter, the entry that Choose switches on would call Choose again.
    if (Toggle) Toggle->SetIsOnWithoutNotify(isOn);
}

void ChangeRegionPopup::Bind(engine::Binder& bind) {
    bind.Field("RootRegionItem", RootRegionItem);
    bind.Action("OnClickSetRegion", &ChangeRegionPopup::OnClickSetRegion);
    bind.Action("OnClickClose", &ChangeRegionPopup::OnClickClose);
}

void ChangeRegionPopup::Build() {
    // A second run would add the toggle handlers again, so a filled map ends it.
    if (!ListRegionItem.empty() || !RootRegionItem) return;
    // The entries stand in the view file, one per region, in the list's order.
    const auto& regions = PhotonRegion::ListRegion();
    std::size_t index = 0;
    for (const auto& owned : RootRegionItem->Children()) {
        engine::Object* child = owned.get();
        // Children beyond the list stay as they are, without an item.
        if (index >= regions.size()) break;
        auto* item = child->AddComponent<RegionSelectItem>();
        item->Toggle = child->GetComponent<engine::Toggle>();
        if (engine::Object* label = child->FindDeep("Name")) item->RegionName = label->GetComponent<engine::Label>();
        item->Init(regions[index]);
        const std::string id = regions[index];
        if (item->Toggle) item->Toggle->onValueChanged.Add(this, [this, id](bool on) { if (on) Choose(id); });
        ListRegionItem[id] = item;
        order.push_back(id);
        ++index;
    }
}

void ChangeRegionPopup::Choose(const std::string& id) {
    for (auto& [key, item] : ListRegionItem)
        if (item) item->SetToggle(key == id);
}

bool ChangeRegionPopup::Show(const GFramework::GUI::GUIParams& parameters) {
    // Drops the former opener's callback, which would otherwise run when this showing brings no
    // record.
    data.reset();
    if (const Data* given = GFramework::GUI::FirstParam<Data>(parameters)) data = *given;
    Build();
    Choose(PlayerPrefsHelper::GetString(PlayerPrefKeys::LastRegionSelected, ""));
    return GUIBase::Show(parameters);
}

void ChangeRegionPopup::Close() {
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_ChangeRegionHandler);
}

void ChangeRegionPopup::OnClickSetRegion() {
    std::string saved = PlayerPrefsHelper::GetString(PlayerPrefKeys::LastRegionSelected, "");
    const RegionSelectItem* chosen = nullptr;
    for (const std::string& id : order)
        if (auto& item = ListRegionItem[id]; item && item->Toggle && item->Toggle->IsOn()) chosen = item.Get();
    // No entry is chosen when no toggle is on; that closes like an unchanged choice, without
    // saving or reconnecting.
    if (!chosen || chosen->RegionID == saved) {
        if (data) data->OnClose();
        Close();
        return;
    }
    PlayerPrefsHelper::SetString(PlayerPrefKeys::LastRegionSelected, chosen->RegionID);
    PlayerPrefsHelper::Save();
    if (auto manager = MultiplayerManager::instance())
        manager->TryToChangeRegion(data ? data->OnClose : engine::Callback<>());
    Close();
}

void ChangeRegionPopup::OnClickClose() {
    if (data) data->OnClose();
    Close();
}
