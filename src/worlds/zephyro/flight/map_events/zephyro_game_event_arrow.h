#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

namespace Engine {
class SpriteRenderer;
class VectorRenderer;
}  // namespace Engine

namespace ZEPHYRO {

/// An arrow at the edge of the view that points to something just out of sight, with its icon beside it: it sits
/// where the line from the start point to the target leaves a box of half the screen round the start point.
class ZephyroGameEventArrow : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ZephyroGameEventArrow>& type);

    void SetArrowBlocked(bool blocked) { m_blockArrow = blocked; }
    void AssignEventIconSprite(Engine::AssetRef<Engine::Sprite> sprite);
    void SetOrderInLayer(int order);
    void FadeIn();
    void FadeOut();
    void SetRendererActive();
    void SetRendererNotActive();

    bool IsShowing() const { return m_isShowing; }

    Engine::AssetRef<QY::Modular::Vector3Variable> startPosition;
    Engine::Ref<Engine::Transform> endPosition;
    Engine::Ref<Engine::Transform> spritesParent;
    Engine::Ref<Engine::Transform> transformToBlockRotation;
    Engine::Ref<Engine::VectorRenderer> arrowSymbol;
    Engine::Ref<Engine::SpriteRenderer> eventIcon;
    float maxDistnaceToShow = 40;
    float screenBorderToHide = 6;  ///< per cent of the screen
    bool showGizmos = false;
    bool useTestStartPosition = false;
    Engine::Ref<Engine::Transform> startPositionTest;

private:
    void Start() override;
    void LateUpdate() override;
    bool Decide(Engine::Vec3 target, float distance);
    void Place(Engine::Vec3 start, Engine::Vec3 target, float w, float h);

    bool m_blockArrow = false;
    bool m_lastIsShowing = false;
    bool m_isShowing = true;
};

}  // namespace ZEPHYRO
