/*
 * Holds the two counters: adding moves both, subtracting moves only the score, and restarting
 * clears only the stars and raises no event.
 */
#include "worlds/marisel/map/score/score_manager.h"

#include "engine/storage/stored_settings.h"

using namespace Engine;

namespace WX::Manager {

void ScoreManager::Describe(Type<ScoreManager>&) {}
ENGINE_REGISTER(ScoreManager);

Event<int>& ScoreManager::OnScoreChanged() {
    struct Shared {
        Event<int> changed;
    };
    return State<Shared>().changed;
}

int ScoreManager::Score() { return Instance() ? Instance()->score : StoredSettings::GetInt(kScore, 0); }
int ScoreManager::Stars() { return Instance() ? Instance()->currentStars : StoredSettings::GetInt(kStars, 0); }

// Until this has run, the getters return the instance's 0 and not the stored values.
void ScoreManager::Start() {
    score = StoredSettings::GetInt(kScore, 0);
    currentStars = StoredSettings::GetInt(kStars, 0);
}

void ScoreManager::AddScore(int sum) {
    score += sum;
    currentStars += sum;
    SaveScore();
    OnScoreChanged().Invoke(score);
}

void ScoreManager::SubstractScore(int substraction) {
    score -= substraction;
    // Saving comes before the event because it also clamps: 3 minus 5 is -2, stored and announced
    // as 0.
    SaveScore();
    OnScoreChanged().Invoke(score);
}

void ScoreManager::RestartNumberOfStars() {
    currentStars = 0;
    SaveScore();
}

void ScoreManager::SaveScore() {
    score = std::max(score, 0);
    StoredSettings::SetInt(kScore, score);
    StoredSettings::SetInt(kStars, currentStars);
}

}  // namespace WX::Manager
