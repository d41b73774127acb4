#pragma once
// A reward row of energy in a reveal: "x" with the multiplier and "+" with the
// energy. It keeps an id, an index and a selection callback for its hosts.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <functional>
#include <string>

namespace engine {
class Binder;
class Label;
}  // namespace engine

class GUI_ReceiveFish_EnegryItem : public engine::Component {
public:
    std::string Id;
    int Energy = 0;
    int Multiple = 1;
    int Index = 0;
    std::function<void(int)> OnSelect;
    engine::Ref<engine::Label> MultipleText, EnergyText;

    void Bind(engine::Binder& bind);
    void Init(const std::string& id, int energy, int multiple, int index, std::function<void(int)> onSelect);
    bool WantsUpdate() const override { return false; }
};
