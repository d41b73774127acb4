#pragma once
// Which pack each pack popup sells, by view id.
#include <string>

namespace pack_offer {

struct Entry {
    int view;
    const char* pack;
};

// The entry of a view, or null.
const Entry* ForView(int view);
// Whether `view` is one of the pack popups.
bool IsPackView(int view);

}  // namespace pack_offer
