#pragma once
// The explicit list of the game's scene components, views and view handlers,
// called once at start (self-registering statics would be dropped by the linker).
namespace bladefin {

void RegisterGameClasses();

}  // namespace bladefin
