#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_atlas.h"
#include "engine/scene/template.h"
#include "framework/input/touch_interfaces.h"

namespace Engine {
class Collider;
class Skeleton;
class SpriteRenderer;
}  // namespace Engine

class HueSpriteController;

namespace WX {

class MinigameBubbleSpawned;

/// The anemones' version of the colour bubbles: the shark thinks of an object tinted in one anemone's colour, and a
/// tap on an anemone makes it blow a bubble, the one holding the object if it is the anemone of that colour. Each
/// anemone rests a little after blowing. The scene says when a request is over, and the next one comes then.
class MinigameAnemonesController : public Engine::Behaviour, public QY::Interfaces::ITouchLong {
public:
    struct AnemoneClickable {
        static void Describe(Engine::Type<AnemoneClickable>& type);

        std::string name;
        Engine::Ref<Engine::Collider> collider;
        Engine::Ref<Engine::Skeleton> animation;
        std::string idleAnimation;
        std::string actionAnimation;
        float hue = 0;
        float saturation = 1;
        float brightnessCorrection = 0;
        float timer = 0;  ///< seconds of rest left
    };

    static void Describe(Engine::Type<MinigameAnemonesController>& type);

    void OnBubbleFound(Engine::AssetRef<Engine::Template> bubble);
    void OnBubbleNotFound(const std::string& path);
    void OnSparksFound(Engine::AssetRef<Engine::Template> sparks);
    void OnSparksNotFound(const std::string& address);
    void RequestNewColor();
    Engine::Routine RequestNewColorAfterTime(float time);
    Engine::Ref<Engine::SceneObject> InstantiateBubble(bool withInsideObject, Engine::Vec3 position, float scale);
    Engine::Ref<Engine::SceneObject> InstantiateBubbleInternal(bool withInsideObject);
    void SetBubbleInactive(Engine::Ref<Engine::SceneObject> bubble, bool waitBeforeRemoving);
    Engine::Routine ResetBubbleAfterTimeCR(Engine::Ref<Engine::SceneObject> bubble, float time);
    void ReleaseBubbleFromPooler(Engine::Ref<Engine::SceneObject> bubble);
    void LaunchEndingAnimation();

    void OnTouchBegan(Engine::Vec3 worldPos) override;

    const std::string& RequestedId() const { return m_requestedId; }
    bool GoodAnemoneOnScreen() const { return m_goodAnemoneOnScreen; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& CreatedBubbles() const { return createdBubbles; }

    Engine::AssetRef<Engine::SpriteAtlas> m_minigameAtlas;
    std::vector<std::string> requestedSpritesNames;
    Engine::Ref<Engine::SceneObject> m_shark;
    Engine::Ref<Engine::Transform> m_thinkingBubbles;
    Engine::Ref<Engine::SpriteRenderer> m_requestedSpriteRenderer;
    Engine::Ref<MinigameBubbleSpawned> m_bubbleWithObject;
    std::string bubbleDefaultResource =
        "Marisel/Addressable_Resources/Prefabs/Minigames/Minigame_Bubbles/SpawnedBubble";
    std::string sparkParticlesResource = "Marisel/Addressable_Resources/Prefabs/Minigames/Bubble_Explosion";
    int m_poolsStartingNumberToPopulate = 5;
    std::vector<AnemoneClickable> anemones;
    float m_ySpawnPos = 10;  ///< above the tapped anemone
    float m_bubblesScale = 1;
    float m_calldownTime = 2;     ///< seconds an anemone rests
    float m_bubbleScaleTime = 1;  ///< seconds a bubble takes to grow

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    std::string m_requestedId;
    Engine::Vec3 m_requestedValues{0, 1, 0};
    Engine::Ref<HueSpriteController> m_hueControllerRequestedSprite;
    Engine::AssetRef<Engine::Sprite> m_requestedSprite;
    bool m_goodAnemoneOnScreen = false;
    std::vector<Engine::Vec3> m_thinkingBubblesStartScale;
    Engine::Vec3 m_requestedSpriteStartScale{1};
    Engine::AssetRef<Engine::Template> m_bubbleTemplate;
    Engine::AssetRef<Engine::Template> m_sparksTemplate;
    std::vector<Engine::Ref<Engine::SceneObject>> createdBubbles;
};

}  // namespace WX
