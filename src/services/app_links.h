#pragma once
// What the services are told by the app above them. The app installs each link
// at start-up (its registration call); until then the services answer as if
// there were no app: no debug switch, no fetched configuration, a base match,
// no music to pause and no popup to show.
struct FirebaseConfig;

struct AppLinks {
    // The game's debug switch (the ad networks' test accounts).
    static inline bool (*isDebug)() = nullptr;
    // The remote configuration the app fetched, or null while it has none.
    static inline const FirebaseConfig* (*remoteConfig)() = nullptr;
    // Whether the match being played is an endless one.
    static inline bool (*endlessMatch)() = nullptr;
    // The background music, stopped around a full-screen ad.
    static inline void (*stopMusic)() = nullptr;
    static inline void (*resumeMusic)() = nullptr;
    // A message popup with a title and a text, by string id.
    static inline void (*showMessage)(const char* titleId, const char* messageId) = nullptr;
    // The build's version text.
    static inline const char* version = "";
};
