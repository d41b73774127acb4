#pragma once
// Closing one of the endless popups: a view that came through the popup queue
// closes with the queue's hide, so the next queued popup follows; one opened
// directly closes alone.
#include "framework/gui/gui_manager_base.h"

#include <algorithm>

namespace EndlessViews {

inline void Close(int id) {
    auto gui = GFramework::GUI::GUIManagerBase::instance();
    if (!gui) return;
    const auto& queued = gui->popupQueueShowed;
    if (std::find(queued.begin(), queued.end(), id) != queued.end())
        gui->HideGUIQueue(id);
    else
        gui->HideGUI(id);
}

}  // namespace EndlessViews
