/*
 * Finds the program's own folder through SDL and picks a per-game data folder from the
 * environment; both results are plain strings, and no folder is created here.
 */
#include "engine/core/paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace engine {

std::string ExecutableDir() {
    char* base = SDL_GetBasePath();
    std::string dir = base ? base : "./";
    SDL_free(base);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::string DefaultProfileDir(const std::string& game) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + game;
    // An empty variable counts as unset, as for XDG_DATA_HOME above.
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/" + game;
    return std::filesystem::current_path().string() + "/" + game + "-profile";
}

}  // namespace engine
