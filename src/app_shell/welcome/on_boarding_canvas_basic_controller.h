#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace QY {

/// Presents the app in a few tabbed pages that turn by themselves. `UIManager::OpenOnBoardingScreen` opens it.
class OnBoardingCanvasBasicController : public Engine::Behaviour {
public:
    struct OnBoardingPage {
        static void Describe(Engine::Type<OnBoardingPage>& type);

        void FadeInGroups() const;
        void FadeOutGroups() const;
        void SetSelectedGroupsInactive() const;

        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::Graphic> buttonText;
        Engine::Color unselectedColor{0.5f, 0.5f, 0.5f, 1};
        Engine::AssetRef<Engine::Sprite> thumbnailSprite;
        std::vector<Engine::Ref<Engine::CanvasGroup>> selectedGroups;
        size_t index = 0;
    };

    static void Describe(Engine::Type<OnBoardingCanvasBasicController>& type);

    /// One of `pages`.
    void SelectOnBoardingPage(const OnBoardingPage& page);
    void SelectNextPage();
    void FadeInSelectedPage();
    /// For good: it is stored that the screen was shown.
    void Close();

    Engine::Ref<Engine::Image> thumbnailImage;
    std::vector<Engine::Ref<Engine::Button>> closeButtons;
    bool autoPlay = true;
    float timeToChangeScreen = 4.5f;  ///< seconds
    float startExtraTime = 3;         ///< seconds more for the first page
    std::vector<OnBoardingPage> pages;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const OnBoardingPage* m_selectedPage = nullptr;
    float m_timer = 0;  ///< seconds on this page
};

}  // namespace QY
