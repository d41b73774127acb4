#include "engine/core/open_url.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <cctype>

namespace engine {

bool IsWebAddress(const std::string& url) {
    auto starts = [&](const char* scheme) { return url.rfind(scheme, 0) == 0; };
    if (!starts("https://") && !starts("http://")) return false;
    // No spaces or control characters: the address goes to the system as one argument.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return url.find("://") + 3 < url.size();
}

bool OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warn("Not opening '{}': only http and https addresses are opened", url);
        return false;
    }
    // SDL hands the address to the desktop's opener as a single argument, without a shell.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warn("Couldn't open '{}': {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
