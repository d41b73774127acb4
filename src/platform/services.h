#pragma once
// The outside services the game reaches through small interfaces, each with a
// local provider so the game plays with no account and no network.
namespace platform {

class Services;

}  // namespace platform
