/*
 * Fills one energy reward row from plain values, storing them before it writes the two labels.
 */
#include "screens/shop/gui_receive_fish_enegry_item.h"

#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"

void GUI_ReceiveFish_EnegryItem::Bind(engine::Binder& bind) {
    bind.Optional("MultipleText", MultipleText).Optional("EnergyText", EnergyText);
}

void GUI_ReceiveFish_EnegryItem::Init(const std::string& id, int energy, int multiple, int index,
                                      std::function<void(int)> onSelect) {
    Id = id;
    Energy = energy;
    Multiple = multiple;
    Index = index;
    OnSelect = std::move(onSelect);
    // Both labels are bound as optional, so a layout without one still works; energy 20 and
    // multiple 3 give "+20" and "x3".
    if (MultipleText) MultipleText->SetText("x" + std::to_string(multiple));
    if (EnergyText) EnergyText->SetText("+" + std::to_string(energy));
}
