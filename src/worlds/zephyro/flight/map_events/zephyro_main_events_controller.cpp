/*
 * Deals missions to the launchers on the map, going through the kinds in shuffled order and
 * picking a random mission within each kind. Start shuffles and deals to each launcher; after
 * that, Update deals again to launchers reported through AddLauncherToDisabledList, once the plane
 * is far enough away. The order array and currentIndex are shared by all deals, so successive
 * launchers continue the same round. Loading is asynchronous, and a launcher gets its mission only
 * when the load calls back.
 */
#include "worlds/zephyro/flight/map_events/zephyro_main_events_controller.h"

#include <chrono>

#include "engine/math/random_generator.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/data_manager.h"
#include "framework/core/logger.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_event_launcher.h"
#include "worlds/zephyro/flight/map_events/zephyro_map_main_event_base.h"

using namespace Engine;

namespace ZEPHYRO {
namespace {

constexpr float kSettlingSeconds = 1;  // no spot is re-armed while the map is settling

}  // namespace

void ZephyroMainEventsController::Describe(Type<ZephyroMainEventsController>& type) {
    using Self = ZephyroMainEventsController;
    type.Field("minDistanceToResetEvent", &Self::minDistanceToResetEvent);
    type.Field("forceEvents", &Self::forceEvents);
    type.Field("launchers", &Self::launchers);
    type.Field("currentPlayerPosition", &Self::currentPlayerPosition).Required();
    type.Field("addSuffixOnAddress", &Self::addSuffixOnAddress);
    type.Field("suffix", &Self::suffix);
    type.Field("eventsStartAddress", &Self::eventsStartAddress).Required();
    type.Field("cleanEvents", &Self::cleanEvents);
    type.Field("grabEvents", &Self::grabEvents);
    type.Field("hitEvents", &Self::hitEvents);
    type.Field("moveEvents", &Self::moveEvents);
    type.Field("pushEvents", &Self::pushEvents);
    type.Field("shootEvents", &Self::shootEvents);
    type.Field("shuffle", &Self::shuffle);
    type.Operation("ShuffleEventTypes", &Self::ShuffleEventTypes);
    type.Operation("ShowArrows", &Self::ShowArrows);
    type.Operation("HideArrows", &Self::HideArrows);
}
ENGINE_REGISTER(ZephyroMainEventsController);

void ZephyroMainEventsController::Start() {
    // Has to come before any deal, since AssignEventToLauncher reads its kinds from the shuffled
    // order.
    ShuffleEventTypes();
    // A list filled in beforehand wins; the search through the children, inactive ones included,
    // is only the fallback.
    if (launchers.empty()) launchers = GetComponentsInChildren<ZephyroMapEventLauncher>(Inactive::Include);
    for (const auto& launcher : launchers) {
        if (!launcher) continue;
        launcher->eventsController = this;
        AssignEventToLauncher(launcher);
    }
}

void ZephyroMainEventsController::Update() {
    // The field acts as a push button: setting it to true causes one shuffle, and the exchange
    // clears it again.
    if (std::exchange(shuffle, false)) ShuffleEventTypes();
    m_timer += Time::Delta();
    if (m_timer < kSettlingSeconds || !currentPlayerPosition) return;
    const float planeX = currentPlayerPosition->value().x;
    // Runs backwards so that erasing is safe: removing entry 1 of 4 shifts only entries 2 and 3,
    // which have already been visited.
    for (size_t i = m_disabledLaunchers.size(); i-- > 0;) {
        const auto launcher = m_disabledLaunchers[i];
        if (!launcher) {
            m_disabledLaunchers.erase(m_disabledLaunchers.begin() + long(i));
            continue;
        }
        // Only the distance along x counts, and one exactly at the minimum still waits. With a
        // minimum of 30 and the plane at 100, a launcher at 130 stays on the list and one at 131
        // is dealt a mission.
        if (std::abs(launcher->GetTransform().Position().x - planeX) <= minDistanceToResetEvent) continue;
        // Taken off the list before the deal, so that the next frame does not deal to it again.
        m_disabledLaunchers.erase(m_disabledLaunchers.begin() + long(i));
        AssignEventToLauncher(launcher);
    }
}

const ZephyroMainEventsController::Names& ZephyroMainEventsController::ListOf(int kind) const {
    switch (Kind(kind)) {
        case Kind::clean:
            return cleanEvents;
        case Kind::grab:
            return grabEvents;
        case Kind::hit:
            return hitEvents;
        case Kind::move:
            return moveEvents;
        case Kind::push:
            return pushEvents;
        case Kind::shoot:
            // Leaves the switch for the return below, which also serves a number outside the enum,
            // so every path returns a list.
            break;
    }
    return shootEvents;
}

std::string ZephyroMainEventsController::NameWithSuffix(std::string name) const {
    // The suffix goes before the first dot: "hit.prefab" with "_b" becomes "hit_b.prefab". A name
    // without a dot is left as it is, even when suffixes are on.
    const auto stop = name.find('.');
    if (addSuffixOnAddress && stop != std::string::npos) name.insert(stop, suffix);
    return name;
}

void ZephyroMainEventsController::AssignEventToLauncher(Ref<ZephyroMapEventLauncher> launcher) {
    // A kind that the map has no mission of is passed over for the next.
    Names names;
    // The limit ends the search when every list is missing or empty. It is large enough to finish
    // a round already begun and go through a whole new one, so a kind that has missions is found
    // wherever currentIndex stands.
    for (int tries = 0; tries <= 2 * kKinds && !(names && names->Length() > 0); ++tries) {
        // A used-up round is shuffled anew, so within one round each kind comes up once, though
        // the last of a round may also open the next.
        if (currentIndex >= kKinds) {
            ShuffleEventTypes();
            currentIndex = 0;
        }
        names = ListOf(order[size_t(currentIndex++)]);
    }
    if (!names || names->Length() == 0) return Log::Error("The map has no missions to deal");
    const std::string name = NameWithSuffix(names->GetString(QY::DataManager::GetRandomRange(0, names->Length())));
    QY::Trace("Player", "Loading event: {}", name);
    const std::string address = (eventsStartAddress ? eventsStartAddress->text() : std::string()) + name;
    QY::AddressablesManager::LoadAssetAsync<Template>(
        address, {launcher, [launcher](AssetRef<Template> loaded) {
                      // The launcher is captured by value because the callback may run after this
                      // method has returned. A failed load yields an empty event, so the one test
                      // below covers both that and a template without the component.
                      const auto event = loaded ? loaded->Root().GetComponent<ZephyroMapMainEventBase>()
                                                : Ref<ZephyroMapMainEventBase>();
                      if (!event) {
                          return Log::Error("found addressable event, without the proper components: {}",
                                            loaded ? loaded->Name() : std::string());
                      }
                      launcher->InstantiateEventAndAssign(event);
                  }});
}

void ZephyroMainEventsController::AddLauncherToDisabledList(Ref<ZephyroMapEventLauncher> launcher) {
    // Keeps each launcher on the list once; listed twice, it would be dealt two missions when the
    // plane moves away.
    if (std::ranges::find(m_disabledLaunchers, launcher) == m_disabledLaunchers.end())
        m_disabledLaunchers.push_back(launcher);
}

void ZephyroMainEventsController::AssignThisRefToZephyroMapEventLauncher(Ref<ZephyroMapEventLauncher> launcher) {
    if (launcher) launcher->eventsController = this;
}

void ZephyroMainEventsController::ShuffleEventTypes() {
    // Refilled with 0, 1, 2 and so on before mixing, so the result is a permutation whatever the
    // array held. currentIndex is left alone, so a shuffle in mid-round goes on from the same
    // position in the new order.
    for (int i = 0; i < kKinds; ++i) order[size_t(i)] = i;
    RandomGenerator generator(uint64_t(Random::Range(0, 1 << 30)));
    // A Fisher-Yates shuffle: each pass swaps the last of the first n entries with a random one
    // among them, possibly itself. It relies on Range(0, n) leaving out n, which in the first pass
    // would lie past the end.
    for (int n = kKinds; n > 1; --n) std::swap(order[size_t(n - 1)], order[size_t(generator.Range(0, n))]);
}

}  // namespace ZEPHYRO
