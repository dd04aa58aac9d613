/*
 * Gives a dot what it needs to be touched and read: a collider, and a renderer for its number that
 * is set up at once while its picture arrives later from an asynchronous load.
 */
#include "worlds/marisel/minigames/connections/connections_point.h"

#include "engine/physics/circle_collider.h"
#include "engine/render/sprite.h"
#include "engine/render/vector_renderer.h"
#include "framework/content/addressables_manager.h"

using namespace Engine;

namespace WX {

void ConnectionsPoint::Describe(Type<ConnectionsPoint>& type) {
    using Self = ConnectionsPoint;
    type.Field("index", &Self::index);
    type.Field("number", &Self::number);
}
ENGINE_REGISTER(ConnectionsPoint);

Ref<VectorRenderer> ConnectionsPoint::svgRend() {
    if (!m_svgRendOld) m_svgRendOld = GetComponent<VectorRenderer>();
    return m_svgRendOld;
}

void ConnectionsPoint::SetupNumberPoint() {
    if (!GetComponent<Collider>()) Owner().AddComponent<CircleCollider>();
    if (!number) {
        // A dot without children gets a new one. Otherwise child 0 is taken whatever its name, so
        // the number must stay the first child while the field is left unset.
        if (GetTransform().ChildCount() == 0) {
            const auto child = SceneObject::Create("number", GetTransform());
            child->GetTransform().SetLocalPosition(Vec3(0));
            child->GetTransform().SetLocalScale(Vec3(1));
        }
        number = GetTransform().Child(0)->Owner().GetOrAddComponent<VectorRenderer>();
    }
    number->sortingLayer = SortingLayer::Effects;
    number->Owner().SetName("number_" + std::to_string(index + 1));
    // Index 0 loads the asset ending in 1. The load may end much later, so the number is tested
    // again before it takes the picture.
    QY::AddressablesManager::LoadAssetPersistentAsync<Sprite>(
        kNumberPath + std::to_string(index + 1),
        {this,
         [this](AssetRef<Sprite> picture) {
             if (number) number->sprite = picture;
         }},
        {this, [this](const std::string&) { Log::Error("number asset not loaded ({})", Path()); }});
}

}  // namespace WX
