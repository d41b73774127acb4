#pragma once
// Scenes as XML: nested <Object name="..."> elements, each holding component
// elements by registered class name with their settings as attributes.
//
//   <Scene>
//     <Object name="GameService"><GameService IsDebug="false"/><DontDestroyOnLoad/></Object>
//   </Scene>
//
// A scene is built whole before any callback runs, so components find each other
// in their first callbacks.
#include <string>

namespace engine {

class Engine;
struct Scene;

// Builds the scene file's objects into the engine's active scene. Unknown
// component names and malformed files are logged with file and line; the rest
// of the scene is still built. Returns false when anything was wrong.
bool BuildSceneFile(Engine& engine, const std::string& path);

// Registers every `*.xml` of a folder as a loadable scene named after the file.
void RegisterSceneFolder(Engine& engine, const std::string& folder);

}  // namespace engine
