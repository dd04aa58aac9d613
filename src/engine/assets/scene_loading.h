#pragma once

#include <string_view>

#include "engine/assets/load_handle.h"
#include "engine/scene/scene.h"

namespace Engine {

enum class SceneLoadMode {
    Single,    ///< unloads every other scene and becomes the active one
    Additive,  ///< joins the loaded scenes; the active scene stays
};

/// The load of a scene. The scene's objects have woken by the time it is done.
class SceneHandle : public LoadHandle {
public:
    SceneHandle() = default;
    explicit SceneHandle(LoadHandle handle) : LoadHandle(std::move(handle)) {}

    /// Nothing until the load has succeeded.
    Ref<Scene> Result() const;
};

/// Scenes from content. A scene is found by its name (its `name:`, else its file's stem), by an address or by its key.
namespace SceneLoading {

/// Whether the scene ships with the app, as opposed to being remote or unknown.
bool IsInstalled(std::string_view scene);

/// Loads a scene that is on the device within the call. Logs an error and gives nothing if there is none.
Ref<Scene> LoadNow(std::string_view scene, SceneLoadMode mode = SceneLoadMode::Additive);

/// Loads a scene in the background, downloading it first where needed.
SceneHandle Load(std::string_view scene, SceneLoadMode mode = SceneLoadMode::Additive);

/// Loads in the background all that a scene needs and builds its objects, asleep, and holds them while the handle (or a
/// copy) lives: the next load of the scene then only has to wake them. A later load builds its own.
LoadHandle Preload(std::string_view scene);

/// Unloads a scene on a later frame.
LoadHandle Unload(Ref<Scene> scene);

}  // namespace SceneLoading
}  // namespace Engine
