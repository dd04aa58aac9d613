/*
 * Writes the scene hierarchy as indented text. ListTree prints one object and passes its children
 * to ListActive, which calls ListTree for each active one, a level deeper.
 */
#include "play/tree_listing.h"

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "play/screen_place.h"

namespace Play {
namespace {

using namespace Engine;

std::string ListActive(std::span<const std::unique_ptr<SceneObject>> siblings, int depth) {
    std::string text;
    for (const auto& object : siblings) {
        // Skipping an inactive object drops everything below it as well. ListTree itself makes no
        // such check, so the object it is first given is listed even when inactive.
        if (object->ActiveSelf()) text += ListTree(*object, depth);
    }
    return text;
}

}  // namespace

std::string ListTree(const SceneObject& object, int depth) {
    const ScreenPlace place = ScreenPlace::Of(object);
    const Vec2 share = place.center / Screen::Size();
    // The empty text padded to twice the depth makes the indent.
    std::string text = fmt::format("{:{}}{}  {:.3f},{:.3f}{} ", "", 2 * depth, object.Name(), share.x, share.y,
                                   place.visible ? "" : " (unseen)");
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (!component.As<Transform>()) text += " " + component->GetType().name + (component->Enabled() ? "" : "(off)");
    }
    return text + "\n" + ListActive(object.ChildObjects(), depth + 1);
}

std::string ListScenes() {
    std::string text;
    for (const Ref<Scene>& scene : Scenes::All()) {
        // Scenes without roots are left out.
        if (!scene->Roots().empty()) text += "scene " + scene->Name() + "\n" + ListActive(scene->Roots(), 1);
    }
    return text;
}

}  // namespace Play
