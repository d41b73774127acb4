/*
 * Tweens a label's number between two balances, sharing the running value with the caller through
 * a pointer.
 */
#include "screens/balance_count.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/localization/localization.h"
#include "engine/ui/label.h"

#include <cmath>

namespace balance {

std::string Text(long long value) { return engine::Localization::Substitute("{0}", {std::to_string(value)}); }

void Count(engine::Component& owner, engine::Ref<engine::Label> text, std::shared_ptr<long long> running, long long to,
           std::function<long long()> balanceAtEnd) {
    engine::Engine& engine = owner.GetEngine();
    // Read once, so every step interpolates from the same start while *running is being
    // overwritten.
    const long long from = *running;
    engine.Tweens()
        .Progress(&owner, kCountSeconds,
                  [text, running, from, to](float p) {
                      // From 0 to 10, p = 0.25 gives 2.5, which is stored and shown as 2.
                      double v = static_cast<double>(from) + static_cast<double>(to - from) * p;
                      *running = static_cast<long long>(std::nearbyint(v));
                      if (text) text->SetText(Text(*running));
                  })
        .OnComplete(&owner, [text, balanceAtEnd = std::move(balanceAtEnd)] {
            // Only the label takes the final balance; *running keeps the value of the last step.
            if (text) text->SetText(Text(balanceAtEnd()));
        });
}

}  // namespace balance
