/*
 * Runs purchases one at a time: Purchase either sends a refusal through Answer or claims
 * inProgress_, and the setting then picks what leads to Finish, which clears the state and answers
 * the caller. Replies travel through the frame queue, so a caller doesn't get its answer inside
 * its own call.
 */
#include "platform/local_store.h"

#include "engine/core/log.h"
#include "platform/frame_queue.h"
#include "platform/reachability.h"
#include "platform/settings.h"

#include <algorithm>

namespace platform {

LocalStore::LocalStore(FrameQueue& queue, const Reachability& reach, const Settings& settings)
    : queue_(queue), reach_(reach), settings_(settings) {}

void LocalStore::Initialize(std::vector<Product> products, engine::Callback<bool> done) {
    products_ = std::move(products);
    queue_.Later([this, done = std::move(done)] {
        initialized_ = true;
        done(true);
    });
}

const Product* LocalStore::Find(const std::string& id) const {
    for (auto& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

void LocalStore::Answer(const Done& done, PurchaseReply reply) {
    queue_.Later([done, reply = std::move(reply)] { done(reply); });
}

void LocalStore::Purchase(const std::string& productId, Done done) {
    PurchaseReply refused;
    refused.productId = productId;
    const Product* product = Find(productId);
    // The first failing check names the error: an unknown product before Initialize has completed
    // gives NotInitialized.
    if (!initialized_) refused.error = "NotInitialized";
    else if (!product) refused.error = "UnknownProduct";
    else if (inProgress_) refused.error = "Busy";
    else if (!reach_.IsReachable()) refused.error = "NotReachable";
    if (!refused.error.empty()) {
        engine::Log::Warn("Store: purchase of {} refused: {}", productId, refused.error);
        return Answer(done, std::move(refused));
    }

    // Claimed before anything is queued, so a second Purchase made before Finish is refused as
    // Busy.
    inProgress_ = true;
    pending_ = std::move(done);
    pendingProduct_ = productId;
    if (settings_.store == "accept") {
        queue_.Later([this] { Finish(PurchaseOutcome::Purchased, ""); });
    } else if (settings_.store == "decline") {
        queue_.Later([this] { Finish(PurchaseOutcome::Cancelled, "UserCancelled"); });
    } else {
        // A copy, because a later Initialize replaces products_ and would leave a pointer
        // dangling.
        sheet_ = *product;
        sheetEndsAt_ = queue_.Now() + settings_.sheetTimeoutSeconds;
        sheetTimeout_ = queue_.After(settings_.sheetTimeoutSeconds, [this] { Finish(PurchaseOutcome::Cancelled, "TimeOut"); });
    }
}

std::optional<PurchaseSheet> LocalStore::Sheet() const {
    if (!sheet_) return std::nullopt;
    // With a time-out of 30 seconds, 12 seconds in shows 18 left; a late read shows 0, not a
    // negative.
    return PurchaseSheet{*sheet_, std::max(0.0, sheetEndsAt_ - queue_.Now())};
}

void LocalStore::AnswerSheet(bool buy) {
    if (!sheet_) return;
    sheet_.reset();
    // Without this the timer would call Finish a second time for the same purchase.
    queue_.Cancel(sheetTimeout_);
    // The sheet goes at once; the answer comes next frame, like any store reply.
    if (buy)
        queue_.Later([this] { Finish(PurchaseOutcome::Purchased, ""); });
    else
        queue_.Later([this] { Finish(PurchaseOutcome::Cancelled, "UserCancelled"); });
}

void LocalStore::Finish(PurchaseOutcome outcome, std::string error) {
    PurchaseReply reply;
    reply.outcome = outcome;
    reply.error = std::move(error);
    reply.productId = pendingProduct_;
    sheet_.reset();
    inProgress_ = false;
    // The callback is taken out and the state cleared before it runs, so it may start another
    // purchase itself.
    Done done = std::move(pending_);
    pending_.Reset();
    if (outcome == PurchaseOutcome::Purchased) reply.transactionId = "local-" + std::to_string(nextTransaction_++);
    done(reply);
}

void LocalStore::Restore(engine::Callback<const std::vector<std::string>&> done) {
    queue_.Later([done = std::move(done)] { done({}); });
}

}  // namespace platform
