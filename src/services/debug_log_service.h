#pragma once
// A running on-screen text of debug lines, newest first, shown only when the
// scene gives the service a text element. Without one (the game's scenes give
// none) every operation does nothing.
#include "engine/core/ref.h"
#include "framework/singleton/singleton_mono.h"

#include <string>

namespace engine {
class Label;
}

class DebugLogService : public SingletonMono<DebugLogService> {
public:
    GFRAMEWORK_TYPE_NAME(DebugLogService)

    engine::Ref<engine::Label> contentText;
    bool isEnable = false;
    std::string contentStr;

    static void Log(const std::string& str);
    static void LogError(const std::string& str);
    static void LogWarning(const std::string& str);
    void SetContent(const std::string& str);

    void OnFirstFrame() override;
    bool WantsUpdate() const override { return false; }

private:
    static void Show(const std::string& str);
};
