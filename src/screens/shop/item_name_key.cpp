/*
 * Picks between a translated name and the raw one by asking the string table first; with prefix
 * "ID_TRAIL_NAME_" and name "Abc" it tries "ID_TRAIL_NAME_abc" and falls back to "ABC".
 */
#include "screens/shop/item_name_key.h"

#include "engine/localization/localization.h"
#include "engine/ui/label.h"

#include <algorithm>
#include <cctype>

void ItemNameKey::Apply(engine::Label& label, const std::string& prefix, const std::string& name) {
    std::string lower = name, upper = name;
    // The unsigned char parameter matters: tolower and toupper are undefined for negative char
    // values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (engine::Localization::Instance().Has(prefix + lower))
        label.SetKey(prefix + lower);
    else
        label.SetText(upper);
}
