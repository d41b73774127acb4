#pragma once
// A cloud database of JSON nodes by path: whole-node reads, transactions whose
// function may run more than once (each time on the value that stands, until its
// write lands or it gives up), going online and offline, and whether the client is
// connected (what the path ".info/connected" tells). Values travel as JSON text;
// whole numbers keep all 64 bits. Every reply comes in a later frame on the main
// thread, and every request ends.
#include "engine/core/event.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

struct DatabaseRead {
    bool ok = false;
    std::string value = "null";  // the node's JSON text; "null" when it holds nothing
    std::string error;           // why it failed
};

struct DatabaseTransaction {
    bool committed = false;  // the function's value was written
    bool aborted = false;    // the function gave up; nothing was written
    std::string value = "null";
    std::string error;  // neither written nor given up: why
    int reruns = 0;     // times the function ran again on a newer value
};

class CloudDatabase {
public:
    using ReadDone = engine::Callback<const DatabaseRead&>;
    using TransactionDone = engine::Callback<const DatabaseTransaction&>;
    // Given the node's current JSON text, the new value to write, or none to give up.
    using TransactionFunction = std::function<std::optional<std::string>(const std::string& current)>;

    virtual ~CloudDatabase() = default;
    virtual void Read(const std::string& path, ReadDone done) = 0;
    virtual void RunTransaction(const std::string& path, TransactionFunction function, TransactionDone done) = 0;
    virtual void GoOnline() = 0;
    virtual void GoOffline() = 0;
    virtual bool IsConnected() const = 0;
    // Raised in a later frame each time the connected state changes.
    engine::Event<bool> ConnectedChanged;
};

}  // namespace platform
