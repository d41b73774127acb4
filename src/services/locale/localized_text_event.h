#pragma once
// Puts the string of a table entry into the label on the same object, and again
// whenever the language changes. Views set the table and key in their files:
// <Label ...><LocalizedTextEvent key="ID_GUI_OK"/></Label>
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>
#include <vector>

namespace engine {
class Label;
}

class LocalizedTextEvent : public engine::Component {
public:
    std::string table = "Localizatiion";
    std::string key;
    std::vector<std::string> arguments;
    engine::Label* text = nullptr;

    void SetEntry(std::string tableName, std::string entryKey, std::vector<std::string> args = {});
    // Called with the resolved string for the selected language.
    virtual void UpdateString(const std::string& value);

    void OnEnabled() override;
    void OnDisabled() override;
    bool WantsUpdate() const override { return false; }

private:
    void Refresh();
    engine::CallbackId changed_ = 0;
};
