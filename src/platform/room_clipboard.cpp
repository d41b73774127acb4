/*
 * Stores the text first, then passes it to SDL if video is up; without video the result is false
 * although the text is kept.
 */
#include "platform/room_clipboard.h"

#include <SDL.h>

namespace platform {
namespace {
std::string& Last() {
    static std::string last;
    return last;
}
}  // namespace

bool SetClipboardText(const std::string& text) {
    Last() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

const std::string& LastClipboardText() { return Last(); }
}  // namespace platform
