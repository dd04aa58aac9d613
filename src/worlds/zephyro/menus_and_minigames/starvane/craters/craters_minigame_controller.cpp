/*
 * Runs the rounds. Init draws aliens and foods at random, gives each risen alien a food, spreads
 * the foods over the side of the screen and hands them the shared list of aliens and colours. Each
 * alien reports back through OnFinished, which takes it off that list, and the last one triggers
 * CompleteMinigame, whose delayed routine calls Init again. The tutorial hand is shown at the
 * start of a round until the static flag, set by a sidebar item, says that an alien has been fed.
 */
#include "worlds/zephyro/menus_and_minigames/starvane/craters/craters_minigame_controller.h"

#include <algorithm>
#include <map>

#include "app_shell/widgets/scale_and_place_in_screen_space.h"
#include "engine/math/random.h"
#include "framework/core/logger.h"

using namespace Engine;

namespace {

// A whole of zero gives 0 instead of a division by zero, as happens when minAliens equals
// maxAliens.
float Fraction(float value, float whole) { return whole == 0 ? 0 : std::clamp(value / whole, 0.f, 1.f); }

Routine After(float seconds, Callback<> then) {
    co_await Seconds(seconds);
    then();
}

}  // namespace

void CratersMinigameController::Describe(Type<CratersMinigameController>& type) {
    using Self = CratersMinigameController;
    type.Field("aliens", &Self::aliens);
    type.Field("sidebarItems", &Self::sidebarItems);
    type.Field("itemDatas", &Self::itemDatas);
    type.Field("instanceTemplate", &Self::instanceTemplate).Required();
    type.Field("particlesWin", &Self::particlesWin);
    type.Field("tutoDrag", &Self::tutoDrag);
    type.Field("minAliens", &Self::minAliens);
    type.Field("maxAliens", &Self::maxAliens);
    type.Field("endingAnimationTime", &Self::endingAnimationTime);
    type.Field("sfxGameStartSource", &Self::sfxGameStartSource);
    type.Field("sfxGameCompleteSource", &Self::sfxGameCompleteSource);
    type.Field("alienCount", &Self::alienCount);
    type.Field("aliensComplete", &Self::aliensComplete);
    type.Operation("Init", &Self::Init);
    type.Check([](const Self& self, Checker& checker) {
        // Every alien can wear the skin of every food.
        for (const auto& alien : self.aliens) {
            if (!alien || !alien->visuals) continue;
            for (const auto& food : self.itemDatas) {
                if (food) alien->visuals->CheckSkin(checker, food->SkinName());
            }
        }
    });
}
ENGINE_REGISTER(CratersMinigameController);

void CratersMinigameController::Start() {
    // Init gives each alien at most one part, so a round cannot have more of them than the list
    // holds.
    maxAliens = std::min<int>(maxAliens, int(aliens.size()));
    // The flag is static and outlives this object, so each new controller has to reset it.
    isTutorialDone = false;
    lastIsTutorialDone = false;
    Init();
}

void CratersMinigameController::OnDestroy() {
    for (const auto& alien : aliens) {
        if (alien) alien->OnFinished.Remove(this);
    }
}

// The flag is set from the sidebar item, which does not know this controller, so the change is
// noticed by comparing with the last frame. The hand is thus removed once.
void CratersMinigameController::Update() {
    if (isTutorialDone != lastIsTutorialDone && isTutorialDone && tutoDrag) tutoDrag->Remove();
    lastIsTutorialDone = isTutorialDone;
}

// Needs a non-empty itemDatas, which Init checks beforehand. The switch to accepting repeats is
// what ends the loop when there are too few colours: with two blue foods and a count of 2, the
// first draw is taken, the second refused, and the third accepted whatever it is.
std::vector<const CraterMinigameItemData*> CratersMinigameController::ChooseFoods(int count) const {
    // New foods of new colours first; once as many draws as there are foods have been made, anything goes.
    std::vector<const CraterMinigameItemData*> chosen;
    std::map<CratersMinigameColor, int> perColour;
    for (size_t attempt = 0; int(chosen.size()) < count; ++attempt) {
        const CraterMinigameItemData* food = Random::Pick(itemDatas).Get();
        int& colourCount = perColour[food->Color()];
        const bool fresh = std::ranges::find(chosen, food) == chosen.end() && colourCount < 1;
        if (attempt >= itemDatas.size() || fresh) {
            chosen.push_back(food);
            ++colourCount;
        }
    }
    return chosen;
}

void CratersMinigameController::Init() {
    if (itemDatas.empty() || sidebarItems.empty()) {
        Log::Error("{} has no foods or no places for them", Name());
        return;
    }
    alienCount = Random::Range(minAliens, maxAliens + 1);
    dictionaryColorAlien = std::make_shared<CratersRound>();
    const auto foods = ChooseFoods(alienCount);

    std::vector<Ref<CratersMinigameAlien>> pool = aliens;
    float delay = 0;
    for (size_t i = 0; i < aliens.size(); ++i) {
        // Drawing without putting back gives every alien exactly one part: the first alienCount
        // drawn rise, the rest are hidden.
        const size_t drawn = Random::Index(pool.size());
        const Ref<CratersMinigameAlien> alien = pool[drawn];
        pool.erase(pool.begin() + drawn);
        if (int(i) >= alienCount) {
            alien->Disable();
            continue;
        }
        // Aliens beyond the last sidebar place share its food. With 4 aliens and 3 places the
        // indices are 0, 1, 2, 2, so the last item ends up with two uses.
        const size_t food = std::min({i, sidebarItems.size() - 1, size_t(alienCount - 1)});
        ++sidebarItems[food]->uses;
        alien->Init(foods[food], delay);
        // Removing before adding keeps the alien from being subscribed twice, which would count it
        // twice.
        alien->OnFinished.Remove(this);
        alien->OnFinished.Add(this, &CratersMinigameController::Alien_OnFinished);
        delay += kAlienStagger;
        dictionaryColorAlien->emplace_back(alien, alien->Color());
    }

    const float sidebarCount = float(sidebarItems.size());
    // More aliens start the row lower and set it closer. With 4 aliens at most, 2 at least and 4
    // places, a round of 4 gives first = 20 and step = 30, which the limit below cuts to (80 - 20)
    // / 3 = 20, so the foods stand at 20, 40, 60 and 80. A round of 2 gives 30 and 80.
    const float first = Lerp(kFirstFoodMost, kFirstFoodLeast, Fraction(float(alienCount), sidebarCount));
    float step =
        Lerp(kFoodStepMost, kFoodStepLeast, Fraction(float(alienCount - minAliens), float(maxAliens - minAliens)));
    // The last food shown must stay within reach, below the top of the screen.
    const int shown = std::min<int>(alienCount, int(sidebarItems.size()));
    if (shown > 1) step = std::min(step, (kHighestFood - first) / float(shown - 1));
    delay += kSidebarAfterAliens;
    for (size_t i = 0; i < sidebarItems.size(); ++i) {
        const auto& item = sidebarItems[i];
        if (int(i) >= alienCount) {
            item->Disable();
            continue;
        }
        if (const auto placer = item->GetComponent<ScaleAndPlaceInScreenSpace>()) {
            placer->SetYPosition(first + step * float(i));
            placer->UpdatePosition();
        }
        // The items share the list itself, so an alien erased in Alien_OnFinished disappears for
        // them as well.
        item->Init(instanceTemplate, foods[i], dictionaryColorAlien, delay);
        delay += kFoodStagger;
    }

    sfxGameStartSource.Play();
    aliensComplete = 0;
    // Comes after the items' Init, because SetTuto compares their colours with those of the
    // aliens.
    if (!isTutorialDone) SetTuto();
}

void CratersMinigameController::SetTuto() {
    if (!tutoDrag || sidebarItems.size() < 2) return;
    const auto& item = sidebarItems[Random::Value() > 0.5f ? 0 : 1];
    // There is no break, so with several matching aliens the hand points to the last one in the
    // list.
    for (const auto& [alien, color] : *dictionaryColorAlien) {
        if (alien->AllowEat() && color == item->Color()) {
            startPositionTuto = item->GetTransform().Position();
            endPositionTuto = alien->GetTransform().Position();
        }
    }
    tutoDrag->Init(startPositionTuto, endPositionTuto);
}

// Counts aliens and not foods, since one food may serve several. The pair leaves the list before
// the round can complete.
void CratersMinigameController::Alien_OnFinished(Ref<CratersMinigameAlien> alien) {
    alien->OnFinished.Remove(this);
    std::erase_if(*dictionaryColorAlien, [&](const auto& pair) { return pair.first == alien; });
    if (++aliensComplete == alienCount) CompleteMinigame();
}

void CratersMinigameController::CompleteMinigame() {
    sfxGameCompleteSource.Play();
    for (const auto& particles : particlesWin) {
        if (particles) particles->Play();
    }
    // Covers the whole list, including items already disabled when their uses ran out; a second
    // Disable changes nothing.
    for (const auto& item : sidebarItems) item->Disable();
    for (const auto& alien : aliens) alien->Finish(0);
    alienCount = 0;
    m_nextRound = StartRoutine(After(endingAnimationTime, {this, [this] { Init(); }}));
}
