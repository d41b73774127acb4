#pragma once
// The system clipboard, for the room code the player shares. Headless (no video
// system running) it keeps the text to itself.
#include <string>

namespace platform {
bool SetClipboardText(const std::string& text);
// What the game last put there.
const std::string& LastClipboardText();
}  // namespace platform
