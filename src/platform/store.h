#pragma once
// In-app purchases: the products by id with their prices, a purchase that ends
// purchased, cancelled or failed, and restoring earlier purchases. Every request
// answers in a later frame.
#include "engine/core/event.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Product {
    std::string id;
    std::string title;
    std::string price;       // as shown: "$0.99"
    double priceValue = 0;   // 0.99
    std::string currency = "USD";
    bool consumable = true;
};

enum class PurchaseOutcome { Purchased, Cancelled, Failed };

struct PurchaseReply {
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
    std::string productId;
    std::string transactionId;  // set when purchased
    std::string error;          // "UserCancelled", "TimeOut", "NotReachable", "UnknownProduct", "Busy"...
};

// The purchase sheet the game draws while the player decides: it says that nothing
// is charged, and offers Buy and Cancel.
struct PurchaseSheet {
    Product product;
    double remaining = 0;  // real seconds until it cancels by itself
};

class Store {
public:
    using Done = engine::Callback<const PurchaseReply&>;
    virtual ~Store() = default;

    virtual void Initialize(std::vector<Product> products, engine::Callback<bool> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual const std::vector<Product>& Products() const = 0;
    virtual const Product* Find(const std::string& id) const = 0;

    virtual void Purchase(const std::string& productId, Done done) = 0;
    virtual bool PurchaseInProgress() const = 0;
    virtual std::optional<PurchaseSheet> Sheet() const = 0;
    virtual void AnswerSheet(bool buy) = 0;

    // Answers with the ids of the non-consumable products bought before.
    virtual void Restore(engine::Callback<const std::vector<std::string>&> done) = 0;
};

}  // namespace platform
