#pragma once
// What kind of device the game was built for. A desktop build is played with a
// mouse and keys, so it names the keys beside the touch controls; a phone build
// shows the touch controls alone.
namespace platform {

bool IsDesktopBuild();

}  // namespace platform
