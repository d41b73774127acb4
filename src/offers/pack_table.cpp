/*
 * Expands the header's pack list into one constant array, which the three lookups scan.
 */
#include "offers/pack_table.h"

#include <array>

namespace pack_table {
namespace {

// Adjacent string literals join at compile time, so id and discountOf must be literals, not
// variables.
#define BLADEFIN_PACK_ROW(name, id, grant, window, discountOf) \
    Pack{"com.velmor." id, PackGrant::grant, window, discountOf[0] ? "com.velmor." discountOf : nullptr},
const Pack kPacks[] = {BLADEFIN_PACKS(BLADEFIN_PACK_ROW)};
#undef BLADEFIN_PACK_ROW

}  // namespace

const Pack* Find(const std::string& id) {
    for (const Pack& p : kPacks)
        if (id == p.id) return &p;
    return nullptr;
}

// Rows with window 0 are left out, which leaves two: offer1000gold (86400, one day) and
// discounthellochristmas (259200, three days).
std::map<std::string, double> Windows() {
    std::map<std::string, double> out;
    for (const Pack& p : kPacks)
        if (p.window > 0) out[p.id] = p.window;
    return out;
}

std::string DiscountOf(const std::string& id) {
    const Pack* p = Find(id);
    return p && p->discountOf ? std::string(p->discountOf) : std::string();
}

}  // namespace pack_table
