#pragma once
// The companion that the endless run has just given the player: its picture, its
// bonus line (the line grows with the number of times the run has given this
// companion) and, for the run's first companion, a word on what companions do.
// The match waits until it is closed.
#include "engine/core/event.h"
#include "framework/gui/gui_base.h"

#include <optional>
#include <string>

namespace engine {
class Binder;
class Image;
class Label;
}  // namespace engine

class BonusMiniFishPopup : public GFramework::GUI::GUIBase {
public:
    struct Data {
        std::string FishId;
        bool IsFirstMiniFish = false;
        engine::Callback<> OnClose;
    };

    engine::Ref<engine::Label> passiveSkillText, TitleText, ContentText;
    engine::Ref<engine::Image> ImgMiniFish;
    std::optional<Data> data;

    // The index of the bonus line for a companion given `occurrences` times whose
    // record has `lines` lines (at least 0).
    static int BonusLineIndex(int occurrences, int lines);

    void Bind(engine::Binder& bind);
    bool Show(const GFramework::GUI::GUIParams& parameters) override;
    void OnBeginHidding() override;
    void OnBackKeyAndroid() override;
    void OnClickClose();

private:
    bool closing_ = false;
};
