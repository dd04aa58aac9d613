/*
 * Moves the user's answers between memory and the stored settings. The SetData overloads build on
 * one another, the longer calling the shorter, and the one that takes a whole UserData also saves.
 * Both ways of loading go through ReadAnswers.
 */
#include "framework/core/user_data.h"

#include "engine/device/device.h"
#include "engine/storage/stored_settings.h"
#include "framework/core/logger.h"

using namespace Engine;

UserData UserData::FromStoredSettings() {
    UserData data;
    // Tested first because ReadAnswers marks the data as answered. With nothing answered the
    // caller gets the default values.
    if (StoredSettings::GetInt(kAnswered) != 0) data.ReadAnswers();
    return data;
}

UserData::Genre UserData::GetGenreFromString(std::string_view text) {
    // A text that names no genre gives none, so an unknown stored value does no harm to loading.
    return EnumFromName<Genre>(text).value_or(Genre::none);
}

void UserData::SetData(int age, Genre gender, bool answered) {
    Age = age;
    Gender = gender;
    Answered = answered;
}

void UserData::SetData(int age, Genre gender, bool answered, bool hasAlreadyFinishedTanzor) {
    SetData(age, gender, answered);
    HasAlreadyFinishedTanzor = hasAlreadyFinishedTanzor;
}

void UserData::SetData(int age, Genre gender, bool answered, bool hasAlreadyFinishedTanzor, bool displayOnBoarding,
                       bool) {
    SetData(age, gender, answered, hasAlreadyFinishedTanzor);
    hasDisplayedOnBoarding = displayOnBoarding;
}

// The version is taken from the running app and not from the data passed in. AskedRate is not
// copied and keeps its value.
void UserData::SetData(const UserData& data) {
    SetData(data.Age, data.Gender, data.Answered, data.HasAlreadyFinishedTanzor, data.hasDisplayedOnBoarding, false);
    currentVersion = Device::AppVersion();
    SaveToStoredSettings();
}

// Changes memory only; the stored values stay until they are saved.
void UserData::ClearData() {
    QY::Trace("Player", "clearing user data");
    SetData(-1, Genre::none, false, false, false, false);
    AskedRate = -1;
}

void UserData::SaveToStoredSettings() const {
    StoredSettings::SetInt(kAge, Age);
    StoredSettings::SetString(kGender, EnumName(Gender));
    StoredSettings::SetInt(kAnswered, Answered);
    StoredSettings::SetInt(kHasAlreadyFinishedTanzor, HasAlreadyFinishedTanzor);
    StoredSettings::SetInt(kDisplayOnBoarding, hasDisplayedOnBoarding);
}

bool UserData::AssignFromStoredSettings() {
    currentVersion = Device::AppVersion();
    ReadAnswers();
    AskedRate = StoredSettings::GetInt(kAskedRate, -1);
    hasDisplayedOnBoarding = StoredSettings::GetInt(kDisplayOnBoarding) == 1;
    return true;
}

void UserData::ReadAnswers() {
    SetData(StoredSettings::GetInt(kAge, -1), GetGenreFromString(StoredSettings::GetString(kGender, "none")), true,
            StoredSettings::GetInt(kHasAlreadyFinishedTanzor) == 1);
}

// Raised before it is stored, so the first call turns -1 into 0 and writes 0.
void UserData::IncrementAskedRate() { StoredSettings::SetInt(kAskedRate, ++AskedRate); }

// Gives the version last saved, which after an update differs from currentVersion until
// SaveVersionToStoredSettings is called.
std::string UserData::GetVersion() const { return StoredSettings::GetString(kCurrentVersion); }

void UserData::SaveVersionToStoredSettings() {
    currentVersion = Device::AppVersion();
    StoredSettings::SetString(kCurrentVersion, currentVersion);
}
