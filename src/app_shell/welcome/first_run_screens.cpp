#include "app_shell/ui/ui_manager.h"
#include "app_shell/welcome/first_run_read_ahead.h"
#include "app_shell/welcome/welcome_questions_controller.h"
#include "engine/storage/stored_settings.h"
#include "framework/core/constants.h"
#include "framework/core/data_manager.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;
using namespace QY;

/// Opens the welcome questions and then the onboarding, each until it has once been closed. It belongs in the hub.
class FirstRunScreens : public Behaviour {
    void Start() override {
        const Ref<DataManager> data = DataManager::Instance();
        if (!data) return;
        // The record in memory always says that it is answered; only the stored flag knows.
        if (StoredSettings::GetInt(UserData::kAnswered) != 0) return OfferOnBoarding();
        data->userInfo.OnAnswered.Add(this, [this] { StartTask(OfferOnBoardingOnceWelcomeHasLeft()); });
        StartTask(OpenWelcomeOnceRead(data->welcomeSurveyResourcesPath));
    }

    /// The questions are a large tree with a screen of texts: made ready over frames, among the managers while the
    /// splash plays or here, rather than all in the frame in which the hub wakes.
    static Task<> OpenWelcomeOnceRead(std::string path) {
        const AssetRef<Asset> welcome = co_await FirstRunReadAhead::ReadAhead(std::move(path));
        if (const Ref<DataManager> data = DataManager::Instance()) data->StartUserSurvey();
    }

    /// The answers are in as the questions begin to leave; two pages on top of each other would be a muddle.
    static Task<> OfferOnBoardingOnceWelcomeHasLeft() {
        const Ref<WelcomeQuestionsController> welcome = FindComponent<WelcomeQuestionsController>(Inactive::Include);
        // Nor over a switch: if a child has started a world meanwhile, the hub offers the tour on the way back.
        co_await Until([welcome] {
            return !welcome && (!ScenesManager::Instance() || ScenesManager::Instance()->LoadSceneIsAllowed());
        });
        OfferOnBoarding();
    }

    static void OfferOnBoarding() {
        if (StoredSettings::GetInt(Constants::StoredSettingsKeys::kOnBoardingShown) != 0) return;
        if (const Ref<UIManager> manager = UIManager::Instance()) manager->OpenOnBoardingScreen();
    }
};
ENGINE_REGISTER(FirstRunScreens);
