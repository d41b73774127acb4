/*
 * Fills a coin reward row: Bind supplies the label, then Init stores its arguments and writes the
 * amount, 50 as +50.
 */
#include "screens/shop/gui_bag_coin_item.h"

#include "engine/ui/label.h"
#include "engine/ui/xml/binder.h"

void GUI_BagCoinItem::Bind(engine::Binder& bind) { bind.Field("AmountText", AmountText); }

void GUI_BagCoinItem::Init(const std::string& id, int amount, int index, std::function<void(int)> onSelect) {
    Id = id;
    Amount = amount;
    Index = index;
    OnSelect = std::move(onSelect);
    if (AmountText) AmountText->SetText("+" + std::to_string(amount));
}
