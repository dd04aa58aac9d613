#include "app_shell/news/other_game_container_basic.h"

#include "app_shell/news/other_game_manager_basic.h"
#include "app_shell/parents/verification_panel_tools.h"
#include "app_shell/ui/button_wiring.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "framework/analytics/ga_manager.h"
#include "framework/input/screen_info.h"

using namespace Engine;

namespace QY {
namespace {

constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.5f;
constexpr float kFirstSlotX = 328, kSlotPitch = 613;
constexpr int kLeastToScrollOnTablet = 5, kMostUnscrolledOnPhone = 2;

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
    type.Field("FirstElementBackground", &OtherGameContainerBasic::FirstElementBackground);
    type.Field("Games", &OtherGameContainerBasic::Games);
    type.Operation("ConfigureLayout", &OtherGameContainerBasic::ConfigureLayout);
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
    if (FirstElementBackground && Functions::ScreenInfo::IsTablet()) FirstElementBackground->SetActive(true);
    card.GetTransform().SetParent(uiScrollLooper->Content(), Keep::Local);
    card.SetActive(true);
    uiScrollLooper->gridLayout->PlaceChildElements();
    CorrectScroll();
}

void OtherGameContainerBasic::ConfigureLayout() {
    const auto& generated = OtherGameManagerBasic::Instance()->GeneratedCards();
    const auto& cards = generated.empty() ? Games : generated;
    bool changed = false;
    for (int i = 0; i < std::ssize(cards); ++i) changed |= FillSlot(i, *cards[i]);
    if (!changed) return;

    const int count = uiScrollLooper->gridLayout->GetTransform().ChildCount();
    if (Functions::ScreenInfo::IsTablet()) {
        uiScrollLooper->EnableScroll(count >= kLeastToScrollOnTablet);
    } else if (count <= kMostUnscrolledOnPhone) {
        uiScrollLooper->gridLayout->PlaceChildElements(false, false);
    }
    CorrectScroll();
}

bool OtherGameContainerBasic::FillSlot(int index, SceneObject& card) {
    Transform& row = uiScrollLooper->gridLayout->GetTransform();
    const Ref<Transform> slot = index < row.ChildCount() ? row.Child(index) : Ref<Transform>(card.GetTransform());
    if (slot->Parent() != Ref<Transform>(row)) {
        slot->SetParent(row, Keep::Local);
    } else if (slot->Name() == card.Name()) {
        return false;
    } else {
        slot->Owner().SetName(card.Name());
        const Ref<Transform> oldPicture = slot->FindChild("Image"), picture = card.GetTransform().FindChild("Image");
        picture->SetParent(slot);
        picture->SetPosition(oldPicture->Position());
        picture->SetRotation(oldPicture->Rotation());
        picture->SetLocalScale(1);
        DestroyImmediate(oldPicture->Owner());
    }
    slot->SetLocalScale(1);
    RectTransform::Of(*slot)->SetAnchoredPosition({kFirstSlotX + kSlotPitch * float(index), 0});
    return true;
}

void OtherGameContainerBasic::CorrectScroll() {
    if (uiScrollLooper->ActiveInHierarchy()) uiScrollLooper->InitScroller();
}

}  // namespace QY
