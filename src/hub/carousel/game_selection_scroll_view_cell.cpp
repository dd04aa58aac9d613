/*
 * Shows one world record as a planet that bobs, acts when selected and jumps when played. The
 * carousel hands a cell its record through OnSetVisible, its selection through UpdateContent and
 * its place through UpdatePosition. Selection is a flag that UpdateBehaviour watches, so the
 * skeleton's animation changes in the frame update and not where the flag is set. A play press
 * runs a tween on the planet and passes the record to the game loader. GameSelectionIconButton
 * lets a separate button press a cell.
 */
#include "hub/carousel/game_selection_scroll_view_cell.h"

#include <numbers>

#include "app_shell/ui/shell_sound.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "hub/loading/game_loader_kv.h"

using namespace Engine;

namespace KV {
namespace {

constexpr char kScrollState[] = "scroll";
constexpr float kButtonPulseScale = 0.85f;
constexpr float kButtonPulseSeconds = 0.8f;

/// So soon after the start, a planet holds its act back until the loading screen has cleared.
constexpr float kOpeningSeconds = 3;
constexpr float kOpeningActionDelaySeconds = 0.66f;

constexpr float kVideoPressScale = 0.7f;
constexpr float kVideoPressSeconds = 0.25f;
constexpr float kJumpSeconds = 0.66f;

// One step of the jump's deformation; the scale is a factor on the planet's size at the press, not
// an absolute scale.
struct Squash {
    Vec3 scale;
    float seconds;
    Ease ease;
};

// The steps run one after another and last 0.33 + 0.363 + 0.231 + 0.165 = 1.089 seconds. The jump
// of 0.66 seconds lands just before the second one ends at 0.693, so the flattest shape meets the
// landing. The last step must return to 1, or the planet would keep a changed size.
constexpr Squash kJumpSquashes[] = {
    {{0.8f, 1.2f, 1}, 0.33f, Ease::InOutSine},
    {{1.2f, 0.8f, 1}, 0.363f, Ease::InSine},
    {{0.9f, 1.1f, 1}, 0.231f, Ease::InOutSine},
    {{1, 1, 1}, 0.165f, Ease::OutSine},
};

}  // namespace

void GameSelectionScrollViewCell::Describe(Type<GameSelectionScrollViewCell>& type) {
    using Self = GameSelectionScrollViewCell;
    type.Base<RecyclingCell>();
    type.Field("GameData", &Self::GameData);
    type.Field("animator", &Self::animator).Required();
    type.Field("defaultAnimatorRuntimeController", &Self::defaultAnimatorRuntimeController).Required();
    type.Field("button", &Self::button);
    type.Field("worldRectTransform", &Self::worldRectTransform).Required();
    type.Field("planet", &Self::planet);
    type.Field("titleImages", &Self::titleImages);
    type.Field("playButtonImage", &Self::playButtonImage).Required();
    type.Field("playButtons", &Self::playButtons);
    type.Field("playButtonSprite", &Self::playButtonSprite);
    type.Field("downloadButtonSprite", &Self::downloadButtonSprite);
    type.Field("movementRectTransform", &Self::movementRectTransform);
    type.Field("sinFequency", &Self::sinFequency);
    type.Field("sinAmplitude", &Self::sinAmplitude);
    type.Field("clickJumpForce", &Self::clickJumpForce);
    type.Field("isSelected", &Self::isSelected);
    type.Operation("OnPressedCell", &Self::OnPressedCell);
    type.Operation("OnPlayButtonClicked", &Self::OnPlayButtonClicked);
}
ENGINE_REGISTER(GameSelectionScrollViewCell);

void GameSelectionScrollViewCell::Wake() {
    m_skeleton = GetComponentInChildren<SkeletonGraphic>(Inactive::Include);
    animator->SetController(defaultAnimatorRuntimeController);
    // At speed 0 the animator does not advance by itself; UpdatePosition picks the moment of the
    // scroll state to show.
    animator->speed = 0;
    GetRectTransform().Stretch();
}

void GameSelectionScrollViewCell::Start() {
    if (button) button->onClick.Add(this, &GameSelectionScrollViewCell::OnPressedCell);
    for (const Ref<Button>& play : playButtons)
        play->onClick.Add(this, &GameSelectionScrollViewCell::OnPlayButtonClicked);
    if (movementRectTransform) m_startMovementLocalPos = movementRectTransform->LocalPosition();
    // The target is relative to the scale set in the scene: a button at scale 2 pulses towards
    // 1.7.
    Tweens::Scale(playButtonImage, playButtonImage->GetTransform().LocalScale() * kButtonPulseScale,
                  kButtonPulseSeconds)
        .Easing(Ease::InOutSine)
        .PingPong();
    StartTask(ShowButtonOnceLoaderExists());
}

/// Until then every world counts as cached.
Routine GameSelectionScrollViewCell::ShowButtonOnceLoaderExists() {
    co_await Until([] { return bool(GameLoaderKV::Instance()); });
    UpdateUIFeedback();
}

void GameSelectionScrollViewCell::UpdateBehaviour() {
    m_startCounter += Time::Delta();
    if (movementRectTransform) {
        // (1 + wave) / 2 runs from 0 to 1, so the planet bobs upwards from its start and does not
        // sink below it. With the defaults it is 10 units up at time 0, 20 at 0.25 seconds and
        // back at its start at 0.75.
        const float wave = float(std::sin(sinFequency * std::numbers::pi * Time::Now()));
        movementRectTransform->SetLocalPosition(m_startMovementLocalPos + Vec3(0, sinAmplitude * (1 + wave) / 2, 0));
    }
    // Acts on a change of the flag alone; without this the animation would be set anew each frame
    // and stay at its beginning.
    if (std::exchange(m_lastSelected, isSelected) == isSelected) return;
    isSelected ? PlaySkeletonActionAnimationIfSelected() : PlaySkeletonIdleAnimation();
}

void GameSelectionScrollViewCell::OnSetVisible(const WorldRecord& record) {
    GameData = record;
    AssignPlanetAndTitleImage();
    ReloadUIColors();
}

void GameSelectionScrollViewCell::UpdateContent(const WorldRecord&) {
    // A cell that has been given no context keeps the flag it has.
    if (m_context) isSelected = DataIndex() == m_context->SelectedIndex;
}

void GameSelectionScrollViewCell::UpdatePosition(float position) { animator->Play(kScrollState, position); }

void GameSelectionScrollViewCell::ReloadUIColors() {
    if (!GameData) return;  // a spare cell that has not been needed yet
    AssignSkeletonAnimation();
    UpdateUIFeedback();
}

void GameSelectionScrollViewCell::SetMaterials(const AssetRef<Material>& forImage,
                                               const AssetRef<Material>& forSkeleton) {
    if (planet) planet->material = forImage;
    if (m_skeleton) m_skeleton->material = forSkeleton;
}

void GameSelectionScrollViewCell::AssignSkeletonAnimation() {
    if (!m_skeleton) return;
    m_skeleton->SetData(GameData->PlanetSkeleton);
    // A skin that the skeleton does not have is passed over, and the skin is left as SetData set
    // it.
    if (m_skeleton->HasSkin(GameData->skinName)) m_skeleton->SetSkin(GameData->skinName);
    PlaySkeletonIdleAnimation();
    // The idle animation now plays whatever the flag says. Forgetting the last selection makes the
    // next update see a change if this cell is selected, and so start the selected animation on
    // the new skeleton.
    m_lastSelected = false;
}

void GameSelectionScrollViewCell::PlaySkeletonIdleAnimation() {
    if (m_skeleton && m_skeleton->data && !GameData->idleAnimation.empty()) {
        m_skeleton->SetAnimation(0, GameData->idleAnimation, true);
    }
}

void GameSelectionScrollViewCell::PlaySkeletonSelectedAnimation() {
    if (!m_skeleton || !m_skeleton->data) return;
    // The counter grows in this cell's own updates. At 2.9 seconds the act waits 0.66 seconds;
    // from 3 on it waits as long as the record asks.
    const float delay =
        m_startCounter < kOpeningSeconds ? kOpeningActionDelaySeconds : GameData->delayAnimationTimeWhenClicked;
    if (const Ref<TrackEntry> action = m_skeleton->SetAnimation(0, GameData->selectedAnimation, false))
        action->delay = delay;
    // Queued on the same track, so the looping idle follows once the act has played through.
    m_skeleton->AddAnimation(0, GameData->selectedIdleAnimation, true);
}

void GameSelectionScrollViewCell::PlaySkeletonActionAnimationIfSelected() {
    if (!isSelected) return;
    PlaySkeletonSelectedAnimation();
    GetTransform().SetAsLastSibling();
}

void GameSelectionScrollViewCell::AssignPlanetAndTitleImage() {
    for (const Ref<Image>& title : titleImages) title->sprite = GameData->TitleSprite;
    // The titles are set first, since a record without a picture still has its title; the planet's
    // sprite, size and offset then stay untouched.
    if (!planet || !GameData->WorldImage) return;
    planet->sprite = GameData->WorldImage;
    planet->GetRectTransform().SetSizeDelta(GameData->PlanetSize);
    planet->GetRectTransform().SetAnchoredPosition(GameData->PlanetOffset);
}

void GameSelectionScrollViewCell::UpdateUIFeedback() {
    // Reached by spare cells too: the task begun in Start runs whether or not a record has
    // arrived.
    if (!GameData) return QY::Trace("Player", "ERROR GAME DATA NULL");
    SetGameAvailableColors();
    playButtonImage->sprite = GameData->IsCached() ? playButtonSprite : downloadButtonSprite;
}

/// The planets' material does not tint: to it, green is how much of the fill colour covers the picture.
void GameSelectionScrollViewCell::SetGameAvailableColors() {
    if (planet) planet->color.g = 0;
    if (m_skeleton) m_skeleton->color.g = 0;
}

// Needs a record, which the trace reads. Setting the flag here lets a cell without a context act
// as well; with one, the scroll view goes on to select the cell's index and refresh its
// neighbours.
void GameSelectionScrollViewCell::OnPressedCell() {
    QY::Trace("Player", "Clicked cell: {}", EnumName(GameData->AppName));
    isSelected = true;
    if (m_context) m_context->OnPressedCell(*this);
}

void GameSelectionScrollViewCell::OnPlayButtonClicked() {
    // A press during the tween does not restart it, because a new one would take the half-squashed
    // scale as the planet's full size. The sound and the call to the loader follow regardless.
    if (m_sequence.IsDone()) {
        m_sequence = GameData->IsPilvex ? ShrinkAndGrow() : SquashAndJump();
        m_sequence.OnComplete(this, &GameSelectionScrollViewCell::OnWorldAnimationFinished);
    }
    PlayShellSound(&SoundManagerSettings::PlayOpenPositivePopupSound);
    GameLoaderKV::Instance()->OnPlayGameButtonClicked(GameData);
}

// From scale 1 the planet shrinks to 0.7 in 0.25 seconds and then returns. The play buttons stay
// enabled meanwhile, unlike in SquashAndJump.
Tween GameSelectionScrollViewCell::ShrinkAndGrow() {
    return Tweens::Scale(worldRectTransform, worldRectTransform->LocalScale().x * kVideoPressScale, kVideoPressSeconds)
        .Easing(Ease::InOutSine)
        .PingPong(1);
}

Tween GameSelectionScrollViewCell::SquashAndJump() {
    // Enabled again by OnWorldAnimationFinished, which OnPlayButtonClicked attaches to the
    // finished sequence.
    SetPlayButtonsInteractable(false);
    // Read once before the tweens begin, so that each step scales from the same size and errors do
    // not add up. The x scale stands for the whole, so the planet is expected to be scaled evenly.
    const float size = worldRectTransform->LocalScale().x;
    const Sequence press = Tweens::NewSequence(this);
    for (const Squash& squash : kJumpSquashes) {
        press.Append(Tweens::Scale(worldRectTransform, squash.scale * size, squash.seconds).Easing(squash.ease));
    }
    // In its parent's space, so that it lands where it stood even if the carousel moves on meanwhile.
    const float height = worldRectTransform->Parent()->InverseTransformVector({0, clickJumpForce, 0}).y;
    // The height is a world length turned into the parent's units: under a parent scaled by 0.01,
    // 3.5 becomes 350.
    const Tween jump =
        Tweens::JumpLocal(worldRectTransform, worldRectTransform->LocalPosition(), height, 1, kJumpSeconds);
    // Inserted at 0, the jump runs beside the squashes instead of after them, and the sequence
    // ends with the last squash.
    return press.Insert(0, jump.Easing(Ease::InOutSine));
}

void GameSelectionScrollViewCell::SetPlayButtonsInteractable(bool interactable) {
    for (const Ref<Button>& play : playButtons) play->interactable = interactable;
}

void GameSelectionIconButton::Describe(Type<GameSelectionIconButton>& type) {
    type.Field("cell", &GameSelectionIconButton::cell);
    type.Field("button", &GameSelectionIconButton::button);
}
ENGINE_REGISTER(GameSelectionIconButton);

void GameSelectionIconButton::Start() {
    if (!button) button = GetComponent<Button>();
    if (!button) return Log::Error("{} has no button to press its planet with", DebugName());
    button->onClick.Add(this, [this] {
        // The cell is looked up at the press, so it may be assigned after Start.
        if (cell) cell->OnPressedCell();
    });
}

}  // namespace KV
