#include "app_shell/news/other_game_container_basic.h"

#include "app_shell/news/other_game_manager_basic.h"
#include "app_shell/parents/verification_panel_tools.h"
#include "app_shell/ui/button_wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/analytics/ga_manager.h"

using namespace Engine;

namespace QY {
namespace {

constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.5f;

void ReportScreen() { GAManager::SetCurrentScreen(ScreenType::other_games_screen); }

}  // namespace

void OtherGameContainerBasic::Describe(Type<OtherGameContainerBasic>& type) {
    type.Field("elementsParent", &OtherGameContainerBasic::elementsParent);
    type.Field("uiScrollLooper", &OtherGameContainerBasic::uiScrollLooper).Required();
    type.Field("openOtherGamesButton", &OtherGameContainerBasic::openOtherGamesButton).Required();
    type.Field("closeButton", &OtherGameContainerBasic::closeButton).Required();
    type.Field("otherGamesIcon", &OtherGameContainerBasic::otherGamesIcon);
    type.Field("newGroup", &OtherGameContainerBasic::newGroup);
    type.Field("ozzimar", &OtherGameContainerBasic::ozzimar);
    type.Field("onLoadedDestroySceneObject", &OtherGameContainerBasic::onLoadedDestroySceneObject);
}
ENGINE_REGISTER(OtherGameContainerBasic);

void OtherGameContainerBasic::Start() {
    if (!elementsParent) elementsParent = GetTransform().Child(0)->Owner();
    elementsParent->SetActive(false);
    if (newGroup) newGroup->SetActive(false);
    ButtonWiring::Add(openOtherGamesButton, {this, &OtherGameContainerBasic::Open});
    ButtonWiring::Add(closeButton, {this, &OtherGameContainerBasic::Close});
    if (ozzimar) {
        const Vec3 scale = ozzimar->GetTransform().LocalScale();
        Tweens::Scale(ozzimar, scale * kPulseScale, kPulseSeconds).Easing(Ease::InOutSine).PingPong();
    }

    const auto download = [this] { OtherGameManagerBasic::Instance()->InitializeOtherGames(this, true); };
    if (OtherGameManagerBasic::Instance()) return download();
    OtherGameManagerBasic::OnInitializedSingleton().Add(this, download);
}

void OtherGameContainerBasic::OnDisable() {
    if (IsOpen()) Close();
}

void OtherGameContainerBasic::Open() {
    GAManager::LogStartEvent("othergames", true, false);
    ReportScreen();
    VerificationPanelTools::SetOnCloseCalculatorAction({this, &ReportScreen});
    elementsParent->SetActive(true);
    CorrectScroll();
}

void OtherGameContainerBasic::Close() {
    GAManager::LogReturnEvent("othergames", true, false);
    GAManager::SetCurrentScreenSameAsSceneScreen();
    elementsParent->SetActive(false);
}

void OtherGameContainerBasic::AddCard(SceneObject& card) {
    Destroy(ozzimar);
    Destroy(onLoadedDestroySceneObject);
    card.GetTransform().SetParent(uiScrollLooper->Content(), Keep::Local);
    card.SetActive(true);
    uiScrollLooper->gridLayout->PlaceChildElements();
    CorrectScroll();
}

void OtherGameContainerBasic::CorrectScroll() {
    if (uiScrollLooper->ActiveInHierarchy()) uiScrollLooper->InitScroller();
}

}  // namespace QY
