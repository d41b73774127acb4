/*
 * Fills the popup with one row per locale and carries the player's choice to the save and the
 * locale manager. Show reuses the rows kept in childList by index and sets childSelected to the
 * saved language; taps move it through OnChildAction, and OnOkeClicked reads it. Each way out goes
 * through the GUI manager's HideGUI.
 */
#include "screens/change_language.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/binder.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/gui/gui_manager_base.h"
#include "framework/gui/gui_name.h"
#include "save/user_data_service.h"
#include "screens/language_child.h"
#include "services/locale/localized_manager.h"

#include <algorithm>
#include <cctype>

using GFramework::GUI::GUIManagerBase;
using GFramework::GUI::GUIName;
using GFramework::GUI::GUIParams;

namespace {

// Documents made before the ids were upper case say "en".
bool SameId(const std::string& a, const std::string& b) {
    // The four-iterator form compares lengths too, so "en" matches "EN" but not "en-us". The
    // characters are taken as unsigned because tolower is undefined for negative values other than
    // EOF.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void ChangeLanguage::Bind(engine::Binder& bind) {
    bind.Field("content", content);
    bind.Action("OnCloseClicked", &ChangeLanguage::OnCloseClicked);
    bind.Action("OnOkeClicked", &ChangeLanguage::OnOkeClicked);
}

// Returns the live row at this index, or builds one from the template when the slot is new or its
// row is gone; null when there is no content or the template fails.
LanguageChild* ChangeLanguage::Row(std::size_t index) {
    if (index < childList.size() && childList[index]) return childList[index].Get();
    if (!content) return nullptr;
    engine::Object* made = engine::UiSystem::Get(GetEngine()).Library().InstantiateTemplate(RowTemplate, content.Get());
    LanguageChild* row = made ? made->GetComponent<LanguageChild>() : nullptr;
    if (!row) {
        engine::Log::Error("The language popup's row template '{}' gives no LanguageChild", RowTemplate);
        // The object was already made inside content, so it is destroyed rather than left there as
        // a stray child.
        if (made) GetEngine().Destroy(made);
        return nullptr;
    }
    // A dead slot is refilled in place, which keeps row i matched to locale i. Show asks for
    // indices in rising order, so an append lands at the asked index.
    if (index < childList.size())
        childList[index] = row;
    else
        childList.emplace_back(row);
    return row;
}

bool ChangeLanguage::Show(const GUIParams& parameters) {
    // Rows left from a longer earlier list stay hidden; the loop below turns on only those it
    // fills.
    for (auto& row : childList)
        if (row) row->GetObject().SetActive(false);
    childSelected.Reset();
    auto service = UserDataService::Instance();
    std::string saved = service && service->userData ? service->userData->LocaleId : std::string();
    const std::vector<LocaleInfo>& locales = LocalizedManager::Instance()->LocaleList;
    for (std::size_t i = 0; i < locales.size(); ++i) {
        LanguageChild* row = Row(i);
        // The template is the same for later rows, so filling stops here and the popup still opens
        // with the rows made so far.
        if (!row) break;
        row->Init(locales[i].Id);
        row->onChildAction = {this, [this](LanguageChild* child) { OnChildAction(child); }};
        if (SameId(locales[i].Id, saved)) {
            childSelected = row;
            row->Selected(true);
            row->Focused(true);
        }
        row->GetObject().SetActive(true);
    }
    return GUIBase::Show(parameters);
}

void ChangeLanguage::OnChildAction(LanguageChild* child) {
    // The old row loses its focus before the new one gains it, so tapping the row already chosen
    // leaves it focused.
    if (childSelected) childSelected->Focused(false);
    childSelected = child;
    if (child) child->Focused(true);
}

void ChangeLanguage::OnOkeClicked() {
    if (childSelected) {
        childSelected->Selected(true);
        std::string id = childSelected->CurrentLocaleId;
        // Without a loaded document the choice is not saved, but the language still switches for
        // this run.
        if (auto service = UserDataService::Instance(); service && service->userData) service->SetLocale(id);
        LocalizedManager::Instance()->ChangeLocale(id);
    }
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_ChangeLanguageHandler);
}

void ChangeLanguage::Close() {
    // The choice is dropped before hiding, so it does not outlast the popup.
    childSelected.Reset();
    if (auto gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_ChangeLanguageHandler);
}

void ChangeLanguage::OnCloseClicked() { Close(); }

void ChangeLanguage::OnBackKeyAndroid() {
    Close();
    GUIBase::OnBackKeyAndroid();
}
