#pragma once

#include "framework/core/singleton.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine

namespace WX {

struct PlayerCustomizationElement;

/// A scene's star display. At each pickup a little star flies from the submarine to the counter, and a gauge shows how
/// far the stars have come towards the next thing for the submarine.
class ScoreCanvasController : public Singleton<ScoreCanvasController> {
public:
    static void Describe(Engine::Type<ScoreCanvasController>& type);

    void PlayCoinAnimation();
    void HideAnimation();
    void ShowUIStar();
    void OnCustomizationUnlockedUIAnimation();
    void SetPaintshopLastProductBoughtSprite();
    void OnProductUnlockedCallback(const PlayerCustomizationElement* newElement);

    Engine::Ref<Engine::RectTransform> uiStarsParent;
    float starsSpeed = 0.5f;  ///< world units a frame, for the stars that fly here
    bool isMap = true;
    Engine::Ref<Engine::CanvasGroup> unlockCanvasGroup;
    Engine::Ref<Engine::Image> imageCurrentProductToUnlock;
    Engine::Ref<Engine::RectTransform> blueCache;
    Engine::Ref<Engine::Image> filledImage;
    float fillingStep = 0.2f;
    float currentFilledAmount = 1;
    float timeToHide = 3;  ///< seconds
    float delayShowTime = 1;
    Engine::Ref<Engine::Image> unlockedProductImage;
    Engine::Ref<Engine::Image> nothingToUnlockImage;
    Engine::Ref<Engine::RectTransform> paintshopMenuLastProductBoughtRectTransform;
    Engine::Ref<Engine::Image> paintshopMenuLastProductBoughtImage;
    std::string coinTakenSound = "Paintshop/sfx_anim_star_collect_2";
    std::string coinUIPlaySound = "Paintshop/sfx_anim_star_collect_1";
    bool allowAnimation = true;

protected:
    void OnCreated() override { allowAnimation = true; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    Engine::Routine Prepare();
    float FillFor(int stars) const;
    static void SetShown(const Engine::Ref<Engine::Image>& image, bool shown);

    static constexpr float m_marginError = 0.05f;
    bool m_objectUnlocked = false;
    bool m_playingUnlockedAnimation = false;
    bool m_lastPlayingUnlockAnimation = false;
    float m_targetFilledAmount = 0;
    std::vector<float> m_nextFilledAmountValues;
    float m_timerUnlock = 0;
    float m_timerDelay = 0;
    bool m_hasElementToBuy = false;
    int m_priceToBuy = 1;
    std::vector<Engine::Ref<Engine::CanvasGroup>> uiStars;
};

}  // namespace WX
