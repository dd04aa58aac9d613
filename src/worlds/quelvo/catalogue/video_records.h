#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/type.h"

// The channels and episodes of the video catalogue. Fields are named as the JSON keys are; keys that the app has no
// use for are not read.

struct LocalizedTitle_2 {
    static void Describe(Engine::Type<LocalizedTitle_2>& type);
    bool operator==(const LocalizedTitle_2&) const = default;

    std::string language_code;  ///< "ENG"
    std::string value;
};

/// An episode in one language.
struct VideoVersion_2 {
    static void Describe(Engine::Type<VideoVersion_2>& type);
    bool operator==(const VideoVersion_2&) const = default;

    std::string language_code;
    std::string hls_index_url;
};

/// What channels and episodes have in common.
struct CatalogueEntry {
    static void Describe(Engine::Type<CatalogueEntry>& type);
    bool operator==(const CatalogueEntry&) const = default;

    /// Enabled, and inside its date window.
    bool IsCurrent() const;

    int id = 0;
    std::string code;
    std::string title;
    bool enabled = true;
    std::string start_date, end_date;
    std::string thumbnail_url;
    bool is_local_thumbnail = false;  ///< `thumbnail_url` is first tried as the name of an installed picture
    bool is_new = false;
};

/// An episode.
struct VideoSelector : CatalogueEntry {
    static void Describe(Engine::Type<VideoSelector>& type);
    bool operator==(const VideoSelector&) const = default;

    void SetIsNew(int daysFromTodayToBeNew);
    /// That of the first version, whatever its language. Without one it is empty, and `onErrorAction` runs.
    std::string GetLocalizedHlsIndexUrl(Engine::Callback<> onErrorAction = {}) const;

    std::vector<VideoVersion_2> video_versions;
    int index_in_element = 0;  ///< its place in its channel's list, given as the channel is opened
};

struct VideoChannelData : CatalogueEntry {
    static void Describe(Engine::Type<VideoChannelData>& type);
    bool operator==(const VideoChannelData&) const = default;

    /// In the current language, else in English, else its number.
    std::string GetLocalizedTitle() const;
    /// It is new by its own start date or, with `checkAndSetVideos`, by that of an episode.
    void SetHasNewContent(int daysFromTodayToBeNew, bool checkAndSetVideos);

    std::vector<LocalizedTitle_2> titles;
    std::vector<VideoSelector> videos;
};
