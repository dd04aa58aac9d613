#pragma once

#include "framework/input/touch_interfaces.h"

namespace Engine {
class Skeleton;
class SpriteRenderer;
}  // namespace Engine

namespace WX {

class DecorationElement;
class MinigameSandcastlesController;

/// A sandcastle of the decorating game, on the root of each castle template. It rises out of the sand and offers its
/// outlines one at a time: the fitting piece and decoys slide into the game's slots, the child drags one onto the
/// outline, the fitting piece snaps in and a decoy goes back. When every outline is filled it sinks again. It hears
/// touches through the game, which owns the slots, the decoys and the sounds.
class SandcastleDecorator : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    /// One outline and the piece that fits it.
    class Decoration {
    public:
        Decoration() = default;
        Decoration(Engine::Ref<Engine::Transform> outline, Engine::Ref<Engine::Transform> piece);

        Engine::Ref<Engine::SpriteRenderer> GetSilhouetteRenderer();

        Engine::Ref<Engine::Transform> silhouette;
        Engine::Ref<Engine::Transform> decoration;
        int elementId = 0;
        Engine::Vec3 targetScale{1};  ///< the outline's, which the piece takes as it snaps in

    private:
        Engine::Ref<Engine::SpriteRenderer> m_silhouetteRenderer;
    };

    static void Describe(Engine::Type<SandcastleDecorator>& type);

    void Init(Engine::Ref<MinigameSandcastlesController> controller);
    const Decoration& GetCurrentDecoration() const;
    Engine::Ref<Engine::Transform> GetSelectedDecoration() const { return m_selectedMatchTransform; }
    bool HasBlockLeft() const { return m_currentBlockIndex < static_cast<int>(m_decorations.size()); }
    int CurrentBlockIndex() const { return m_currentBlockIndex; }
    bool TouchAllowed() const { return m_allowTouch; }

    void PlaceElementsOfBlock(int blockIndex, float delay);
    void PlaceRandomElement(Engine::Vec3 position, int idToAvoid, float alphaDelay, int index);
    void SetSpriteInvisible(Engine::SceneObject& object);
    void PlaceGoodElementInPosition();
    void PlaceNextElement();
    void PrepareNextElementOrEnding();
    void LaunchEnding();

    void OnTouchBegan(Engine::Vec3 worldPos) override;
    void OnTouchUpdated(Engine::Vec3 worldPos) override;
    void OnTouchEnded(Engine::Vec3 worldPos, float velocityXScreen, float velocityYScreen) override;

    Engine::Ref<Engine::Transform> m_tweenParent;
    Engine::Ref<Engine::Transform> m_silhouettesParent;
    Engine::Ref<Engine::Transform> m_decorsParent;
    /// The castle's face: it beams with `cheerAnimation` at each piece that snaps in, then goes back to
    /// `idleAnimation`.
    Engine::Ref<Engine::Skeleton> face;
    std::string cheerAnimation = "happy";
    std::string idleAnimation = "idle";

private:
    void Wake() override { allowTouch = true; }
    void OnDestroy() override;

    Engine::Routine AllowTouchAfterTime(float time);
    void Shake(int legs, float delay);
    void MoveIn(DecorationElement& piece, int slot, float delay);
    void Breathe(Engine::Transform& piece, float scale);
    void Cheer();

    std::vector<Decoration> m_decorations;
    int m_currentBlockIndex = 0;
    bool m_allowTouch = false;
    bool m_isGoodShape = false;
    Engine::Ref<Engine::Transform> m_selectedMatchTransform;
    Engine::Ref<MinigameSandcastlesController> m_controller;
};

}  // namespace WX
