/*
 * Stores a diamond reward's amount and writes it to the bound label, 20 as +20.
 */
#include "screens/shop/gui_diamond_item.h"

#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"

void GUI_DiamondItem::Bind(engine::Binder& bind) { bind.Field("AmountText", AmountText); }

void GUI_DiamondItem::Init(int amount) {
    Amount = amount;
    if (AmountText) AmountText->SetText("+" + std::to_string(amount));
}
