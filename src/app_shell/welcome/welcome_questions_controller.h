#pragma once

#include <vector>

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/user_data.h"

/// Asks the child's age with a cake, and the gender with a monster that hops onto the answer. Data turns the pages.
class WelcomeQuestionsController : public Engine::Behaviour {
public:
    enum class QuestionEndingAnimationType {
        rotateDown,
        goUp,
        zoomOut,
        goUpStrong,
        fold,
        goUpElastic,
        zoomOutRotation,
    };

    /// One answer of the gender page.
    struct AgeButton {
        static void Describe(Engine::Type<AgeButton>& type);

        void ShowImages(bool show) const;

        Engine::Ref<Engine::Button> button;
        Engine::Ref<Engine::RectTransform> monsterPosition;
        Engine::Ref<Engine::RectTransform> backImage;
        Engine::Ref<Engine::RectTransform> selectedImage;
    };

    static void Describe(Engine::Type<WelcomeQuestionsController>& type);

    /// The anchored position at which the middle of `to` is where the middle of `from` is on the screen, whatever
    /// their parents, pivots and scales.
    static Engine::Vec2 SwitchToRectTransform(const Engine::RectTransform& from, const Engine::RectTransform& to);

    /// Ignored while the monster is in the air.
    void SetGender(UserData::Genre gender, bool animate);
    void SetAge(int age);
    void AddAge() { StepAge(1); }
    void SubstractAge() { StepAge(-1); }

    void Skip();
    void ConfirmAndClose();
    void Close();

    void NextSound();
    void BackSound();
    void HideSkip() { skipButtons.at(0)->SetActive(false); }
    void ShowSkip() { skipButtons.at(0)->SetActive(true); }
    void AnimateCake();
    void UnblockGenderChangeAfterJump();

    QuestionEndingAnimationType endingAnimation = QuestionEndingAnimationType::goUp;
    std::vector<Engine::Ref<Engine::Transform>> panels;
    Engine::Ref<Engine::CanvasGroup> background;
    Engine::Ref<Engine::Button> confirmButton;
    std::vector<Engine::Ref<Engine::Button>> skipButtons;

    int maxAge = 8;  ///< stands for any older child too
    Engine::Ref<Engine::Button> AddAgeButton, SubstractAgeButton;
    Engine::Ref<Engine::Label> AgeText;
    Engine::Ref<Engine::RectTransform> cake;
    Engine::Ref<Engine::Transform> candlesGroup;  ///< one child for each candle
    Engine::Ref<Engine::Button> nextAgeButton;

    Engine::Ref<Engine::RectTransform> monster;
    float animationTime = 0.66f;  ///< seconds of its hop
    AgeButton girlButton, boyButton, otherButton;
    Engine::Ref<Engine::Button> nextGenderButton, previousGenderButton;

private:
    void Start() override;
    void ShowEarlierAnswers();
    void WireButtons();
    UserData& SelectedData();
    const AgeButton& ButtonOf(UserData::Genre gender) const;
    void MarkGender(UserData::Genre gender);
    void ChooseGender(UserData::Genre gender, bool animate);
    void JumpInPlace();
    void StepAge(int years);
    void ShowCandles();
    void SendAway(Engine::Ref<Engine::Transform> panel) const;

    bool m_editsInPlace = false;  ///< the app's own record, and not `m_draft`
    UserData m_draft;
    Engine::Ref<Engine::SkeletonGraphic> monsterSkeleton;
    int lastAge = -1;  ///< as it was asked for, so that pressing on at a limit falls silent
    UserData::Genre lastGender = UserData::Genre::none;
    bool blockGenderChange = false;
};
