#pragma once
// The matchmaking screen shown while a match against bots loads as if online: one
// row per opponent, each revealing a flag and a name after a short random delay,
// under a title with running dots. The match start closes it with every other view.
#include "data/bot_rows.h"
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>
#include <vector>

class RandomPlayerChild;
namespace engine {
class Binder;
class Label;
class Object;
}  // namespace engine

class RandomNationality : public GFramework::GUI::GUIBase {
public:
    struct Data {
        std::vector<NameInfo> botNames;
        engine::Callback<> OnCompleted;
    };
    static constexpr const char* PlayerPrefab = "RandomPlayerChild";
    static constexpr int RowsToComplete = 10;
    static constexpr double StuckSeconds = 20;

    engine::Ref<engine::Label> TitleText;
    engine::Ref<engine::Object> PlayerParent;
    std::vector<engine::Ref<RandomPlayerChild>> playerList;
    float currentTime = 0;
    std::optional<Data> data;
    int successCount = 0;
    bool startCheckInternet = false;
    double checkStartTime = 0;
    bool isFireStuck = false;

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void Hide(const GFramework::GUI::GUIParams& parameters) override;
    void OnEndShowing() override;
    void Update() override;
    // Stops every row when the network went away while they run.
    void CheckInternet();

private:
    RandomPlayerChild* Row(std::size_t index);
    void OnRowCompleted();
};
