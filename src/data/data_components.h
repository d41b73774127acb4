#pragma once
// The data layer's components, registered by name for scene files. The game
// library's start-up calls this (self-registering statics would be dropped).
void RegisterDataComponents();
