#pragma once
// One legend blade in the relic message: its picture and one of four buttons, Buy
// (the blade's pack from the store), Try (a rewarded video starts a three-match
// trial), Use (choose an owned blade or the running trial's) and Chosen. The cell
// with index 0 is the chosen slot that the message's Play and Try buttons use.
// The cell reads and writes its message's legend lists.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace engine {
class Binder;
class Object;
}  // namespace engine
class MapRelicMessage;

// Tags a blade picture of a cell with its blade id (the picture's element name).
class BladeRelicID : public engine::Component {
public:
    std::string id;
    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }
};

class ItemBladeRelic : public engine::Component {
public:
    int index = 0;
    std::string id;
    std::string productId;
    std::vector<engine::Ref<engine::Object>> bladeRenderList;
    engine::Ref<engine::Object> btnBuy, btnTry, btnUse, btnChoosed;
    bool isOwned = false;
    bool isChoosed = false;
    bool isBladeUseTotry = false;
    // Set by the message that made the cell.
    engine::Ref<MapRelicMessage> message;

    void Bind(engine::Binder& bind);
    bool WantsUpdate() const override { return false; }
    void Init(int i) { index = i; }

    void SetState();
    void CheckBlade();
    void SetProductId();
    void Default();
    void CheckChoosed();

    void OnClickTry();
    void OnClickUse();
    void OnclickBuy();

    // The product id of a legend blade's pack; empty for any other blade.
    static std::string ProductOf(const std::string& bladeId);
    // Which of the four buttons shows: "buy", "try", "use", "chosen" or "".
    std::string ShownButton() const;

private:
    void ShowButtons(bool buy, bool tryIt, bool use, bool chosen);
    void ShowPicture(const std::string& bladeId);
    void TakeGeneral();
    void Take(const std::string& bladeId, bool owned);
    void BecomeChosen();
    void OnTryVideo(bool success);
    void OnBought();
    bool buying_ = false;
};
