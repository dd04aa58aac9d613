/*
 * Keeps the user data, device information, running routines and random generator of the one
 * instance, and reaches them mostly through static functions. Those that need the instance test
 * for it first and fall back to a default, or do nothing, when there is none. The kept language
 * codes and the online flag live in separate shared state and work without it. On creation the
 * generator is seeded before the stored answers are read.
 */
#include "framework/core/data_manager.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/runtime.h"
#include "engine/text/localization.h"
#include "framework/scenes/scenes_manager.h"

using namespace Engine;

namespace QY {
namespace {

struct SharedData {
    std::string m_language;
    std::string m_twoCharLanguage;
    bool isOnline = false;
};

std::string SelectedLanguageInCapitals() {
    std::string name = LanguageName(Localization::Selected());
    // The letter is taken as unsigned char because std::toupper is undefined for the negative
    // values that a plain char can hold.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return name;
}

}  // namespace

void DataManager::Describe(Type<DataManager>& type) {
    type.Field("welcomeSurveyResourcesPath", &DataManager::welcomeSurveyResourcesPath);
    type.Field("useCustomSeed", &DataManager::useCustomSeed);
    type.Field("customSeed", &DataManager::customSeed);
    type.Field("OfflineMode", &DataManager::OfflineMode);
    type.Operation("StartUserSurvey", &DataManager::StartUserSurvey);
}
ENGINE_REGISTER(DataManager);

void DataManager::OnCreated() {
    RestartRandomSeed(useCustomSeed, customSeed);
    userInfo.AssignFromStoredSettings();
}

// The pointer leads into the instance, so it must not be kept beyond the instance's life.
UserData* DataManager::UserInfo() { return Instance() ? &Instance()->userInfo : nullptr; }

void DataManager::SetUserInfo(const UserData& data) {
    if (Instance()) Instance()->userInfo = data;
}

// Until the information is loaded localLanguage starts out as an empty string, so the default is
// given in its place.
std::string DataManager::Language() { return IsSystemInfoInitalized() ? SystemLanguage() : DefaultLanguage; }

std::string DataManager::SystemLanguage() {
    return Instance() ? Instance()->systemInfo.localLanguage : DefaultLanguage;
}

std::string DataManager::CompleteLanguage() {
    std::string& language = State<SharedData>().m_language;
    if (language.empty()) language = SelectedLanguageInCapitals();
    return language;
}

std::string DataManager::TwoCharLanguage() {
    std::string& code = State<SharedData>().m_twoCharLanguage;
    if (code.empty()) code = CompleteLanguage().substr(0, 2);
    return code;
}

std::string DataManager::ThreeCharLanguage() {
    // Read anew on each call instead of from the kept name, which is how it follows a change. The
    // names listed below are those whose code is not their first three letters: "SPANISH" gives
    // "ESP", while "GERMAN" falls through to "GER".
    const std::string name = SelectedLanguageInCapitals();
    if (name == "FRENCH") return "FRA";
    if (name == "SPANISH") return "ESP";
    if (name == "SIMPLIFIED_CHINESE" || name == "TRADITIONAL_CHINESE") return "CHI";
    return name == "ROMANIAN" ? "ROU" : name.substr(0, 3);
}

bool DataManager::IsOnline() { return State<SharedData>().isOnline; }
void DataManager::SetIsOnline(bool online) { State<SharedData>().isOnline = online; }

bool DataManager::IsSystemInfoInitalized() { return Instance() && Instance()->localInfoInit; }

void DataManager::ReloadSystemInfo() {
    const Ref<DataManager> self = Instance();
    if (!self) return;
    self->systemInfo.GetLocalInfo();
    // Set before the event is raised, so that a listener calling Language already gets the
    // device's language.
    self->localInfoInit = true;
    self->OnSystemInfoLoadedCallback.Invoke();
}

void DataManager::RestartRandomSeed(bool useCustomSeed, int seed) {
    // The frame clock reads the same at every start, so the run's own seed is what makes one run differ from the next.
    const uint64_t chosen = useCustomSeed ? seed : Runtime::Options().seed + Time::Frame();
    // Both generators start from the same seed, but they advance separately: draws made through
    // Random do not shift the sequence of GetRandomRange while there is an instance.
    if (Instance()) Instance()->globalRandom = RandomGenerator(chosen);
    Random::Generator() = RandomGenerator(chosen);
}

int DataManager::GetRandomRange(int minInclusive, int maxExclusive) {
    return (Instance() ? Instance()->globalRandom : Random::Generator()).Range(minInclusive, maxExclusive);
}

// The bounds are turned into whole thousandths for the int overload: 0.5 to 1.25 becomes 500 to
// 1250, a draw of 873 returns 0.873, and the highest result is 1.249. They are rounded because a
// plain cast would lose a step when the product lands just below a whole number. Without an
// instance the bounds go to Random::Range as they are.
float DataManager::GetRandomRange(float minInclusive, float maxExclusive) {
    if (!Instance()) return Random::Range(minInclusive, maxExclusive);
    constexpr float kStepsPerUnit = 1000;
    const auto steps = [](float bound) { return static_cast<int>(std::nearbyint(bound * kStepsPerUnit)); };
    return static_cast<float>(GetRandomRange(steps(minInclusive), steps(maxExclusive))) / kStepsPerUnit;
}

void DataManager::AddActiveRoutine(RoutineHandle routine) {
    if (!Instance()) return;
    // Finished handles are dropped at each addition, so the list does not grow with every routine
    // ever started.
    std::erase_if(Instance()->m_currentRoutines, std::mem_fn(&RoutineHandle::IsDone));
    Instance()->m_currentRoutines.push_back(routine);
}

void DataManager::StopActiveRoutines() {
    // The handles stay in the list after this, and go at a later addition once they report that
    // they are done.
    if (Instance()) std::ranges::for_each(Instance()->m_currentRoutines, &RoutineHandle::Stop);
}

void DataManager::StartUserSurvey() {
    Instantiate(Assets::FindResource<Template>(welcomeSurveyResourcesPath))->GetTransform().SetAsLastSibling();
}

void DataManager::StartSurveyAfterSceneLoaded(std::string) {
    StartUserSurvey();
    // Unsubscribes after the first scene, or the survey would open again at each later one.
    ScenesManager::OnSceneLoaded().Remove(this, &DataManager::StartSurveyAfterSceneLoaded);
}

}  // namespace QY
