#pragma once

#include "framework/core/singleton.h"

namespace WX::Manager {

/// The stars that the child has gathered: the score, every star ever taken, and the stars towards the next thing to
/// unlock. Both are stored at every change.
class ScoreManager : public Singleton<ScoreManager> {
public:
    static void Describe(Engine::Type<ScoreManager>& type);

    static constexpr char kScore[] = "score";
    static constexpr char kStars[] = "stars";

    /// Raised with the new score, after it has been stored.
    static Engine::Event<int>& OnScoreChanged();

    /// They read the stored values while there is no manager.
    static int Score();
    static int Stars();

    void AddScore(int sum);
    void SubstractScore(int substraction);
    void RemoveScore(int substraction) { SubstractScore(substraction); }
    void RestartNumberOfStars();
    /// The score never goes below 0.
    void SaveScore();

private:
    void Start() override;

    int score = 0;
    int currentStars = 0;
};

}  // namespace WX::Manager
