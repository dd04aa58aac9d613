#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"

/// What the app knows about the child, and a few counters. The setters change it in memory only.
class UserData {
public:
    enum class Genre { female, male, other, none };

    static constexpr char kAnswered[] = "user_init";
    static constexpr char kAge[] = "user_age";
    static constexpr char kGender[] = "user_gender";
    static constexpr char kAskedRate[] = "user_askrate";
    static constexpr char kHasAlreadyFinishedTanzor[] = "has_already_finished_tanzor";
    static constexpr char kDisplayOnBoarding[] = "display_on_boarding";
    static constexpr char kCurrentVersion[] = "current_version";

    /// The stored answers, or a blank record when the questions were never answered.
    static UserData FromStoredSettings();
    static Genre GetGenreFromString(std::string_view text);

    void SetAge(int age) { Age = age; }
    void SetGender(Genre gender) { Gender = gender; }
    void SetAnswered(bool answered) { Answered = answered; }
    void SetHasAlreadyFinishedTanzor(bool has) { HasAlreadyFinishedTanzor = has; }
    void SetHasDisplayedOnBoarding(bool has) { hasDisplayedOnBoarding = has; }
    void SetData(int age, Genre gender, bool answered);
    void SetData(int age, Genre gender, bool answered, bool hasAlreadyFinishedTanzor);
    void SetData(int age, Genre gender, bool answered, bool hasAlreadyFinishedTanzor, bool displayOnBoarding,
                 bool displayOnBoardingQuelvo);
    /// Takes over confirmed answers, and stores them.
    void SetData(const UserData& data);
    void ClearData();

    void SaveToStoredSettings() const;
    /// Always marks the record as answered, so that nothing waits for questions that are never asked.
    bool AssignFromStoredSettings();
    /// Stored at once.
    void IncrementAskedRate();
    std::string GetVersion() const;
    void SaveVersionToStoredSettings();

    bool Answered = false;  ///< or skipped
    int Age = -1;
    Genre Gender = Genre::none;
    std::string currentVersion;
    bool HasAlreadyFinishedTanzor = false;
    bool hasDisplayedOnBoarding = false;
    int AskedRate = -1;
    Engine::Event<> OnAnswered;

private:
    void ReadAnswers();
};
