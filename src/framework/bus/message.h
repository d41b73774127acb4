#pragma once
// One notification on the bus: its kind and an optional payload of any type.
#include "framework/bus/message_bus_type.h"

#include <any>
#include <utility>

class Message {
public:
    Message() = default;
    explicit Message(MessageBusType type) : messageType(type) {}
    Message(MessageBusType type, std::any payload) : messageType(type), data(std::move(payload)) {}

    MessageBusType messageType = MessageBusType::NONE;
    std::any data;
};
