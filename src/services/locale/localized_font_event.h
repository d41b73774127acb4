#pragma once
// Sets the font family of the label on the same object per language (a
// heavier face for one script, say); languages it doesn't list keep the label's own.
// <Label ...><LocalizedFontEvent fonts="ja:heading ko:heading"/></Label>
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <map>
#include <string>

namespace engine {
class Label;
}

// The font a language uses: a family of the game's font table.
using LocalizedFont = std::string;

class LocalizedFontEvent : public engine::Component {
public:
    std::map<std::string, LocalizedFont> fonts;  // locale id -> family
    engine::Label* text = nullptr;

    virtual void UpdateAsset(const LocalizedFont& localizedFont);

    void OnEnabled() override;
    void OnDisabled() override;
    bool WantsUpdate() const override { return false; }

private:
    void Refresh();
    engine::CallbackId changed_ = 0;
    LocalizedFont original_;
    bool haveOriginal_ = false;
};
