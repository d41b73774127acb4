#pragma once
// The local store: the game's own product list, and nothing is ever charged. The
// "store" setting decides each purchase: "ask" (the sheet waits for the player's
// Buy or Cancel, and cancels itself after the sheet time-out), "accept" or
// "decline". Purchases need the network, as on a phone; restoring finds none.
#include "platform/store.h"

namespace platform {

class FrameQueue;
class Reachability;
struct Settings;

class LocalStore final : public Store {
public:
    LocalStore(FrameQueue& queue, const Reachability& reach, const Settings& settings);

    void Initialize(std::vector<Product> products, engine::Callback<bool> done) override;
    bool IsInitialized() const override { return initialized_; }
    const std::vector<Product>& Products() const override { return products_; }
    const Product* Find(const std::string& id) const override;

    void Purchase(const std::string& productId, Done done) override;
    bool PurchaseInProgress() const override { return inProgress_; }
    std::optional<PurchaseSheet> Sheet() const override;
    void AnswerSheet(bool buy) override;

    void Restore(engine::Callback<const std::vector<std::string>&> done) override;

private:
    void Answer(const Done& done, PurchaseReply reply);
    void Finish(PurchaseOutcome outcome, std::string error);

    FrameQueue& queue_;
    const Reachability& reach_;
    const Settings& settings_;
    bool initialized_ = false;
    std::vector<Product> products_;
    bool inProgress_ = false;
    std::optional<Product> sheet_;
    double sheetEndsAt_ = 0;
    std::uint64_t sheetTimeout_ = 0;
    Done pending_;
    std::string pendingProduct_;
    int nextTransaction_ = 1;
};

}  // namespace platform
