/*
 * Reads channels and episodes from JSON and answers what depends on the day or the language:
 * whether an entry is current or new, and which title or stream to use. The new flags are worked
 * out here from the start dates, so SetHasNewContent or SetIsNew must run before anything relies
 * on them.
 */
#include "worlds/quelvo/catalogue/video_records.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/data_manager.h"
#include "worlds/quelvo/catalogue/videos_date_checker.h"

using namespace Engine;

void LocalizedTitle_2::Describe(Type<LocalizedTitle_2>& type) {
    type.Field("language_code", &LocalizedTitle_2::language_code);
    type.Field("value", &LocalizedTitle_2::value);
}

void VideoVersion_2::Describe(Type<VideoVersion_2>& type) {
    type.Field("language_code", &VideoVersion_2::language_code);
    type.Field("hls_index_url", &VideoVersion_2::hls_index_url);
}

// The new flag is left out on purpose of this list: it is computed at run time and not read from
// the document.
void CatalogueEntry::Describe(Type<CatalogueEntry>& type) {
    type.Field("id", &CatalogueEntry::id);
    type.Field("code", &CatalogueEntry::code);
    type.Field("title", &CatalogueEntry::title);
    type.Field("enabled", &CatalogueEntry::enabled);
    type.Field("start_date", &CatalogueEntry::start_date);
    type.Field("end_date", &CatalogueEntry::end_date);
    type.Field("thumbnail_url", &CatalogueEntry::thumbnail_url);
    type.Field("is_local_thumbnail", &CatalogueEntry::is_local_thumbnail);
}

// A disabled entry is never current, whatever its dates.
bool CatalogueEntry::IsCurrent() const { return enabled && VideosDateChecker::IsInRange(start_date, end_date); }

void VideoSelector::Describe(Type<VideoSelector>& type) {
    type.Base<CatalogueEntry>();
    type.Field("video_versions", &VideoSelector::video_versions);
}

void VideoSelector::SetIsNew(int daysFromTodayToBeNew) {
    is_new = VideosDateChecker::IsNearToday(start_date, daysFromTodayToBeNew);
}

std::string VideoSelector::GetLocalizedHlsIndexUrl(Callback<> onErrorAction) const {
    // No language is compared here. The list has to be reduced by KeepLanguage beforehand if the
    // stream is to be in the wanted one.
    if (!video_versions.empty()) return video_versions.front().hls_index_url;
    Log::Error("NO VIDEO VERSIONS FOUND FOR VIDEO!");
    onErrorAction();
    return {};
}

void VideoChannelData::Describe(Type<VideoChannelData>& type) {
    type.Base<CatalogueEntry>();
    type.Field("titles", &VideoChannelData::titles);
    type.Field("videos", &VideoChannelData::videos);
}

std::string VideoChannelData::GetLocalizedTitle() const {
    const std::string language = QY::DataManager::ThreeCharLanguage();
    // The title's code may be shorter than the language: for "ENG", both "ENG" and "EN" match, and
    // the first in the list wins.
    auto chosen = std::ranges::find_if(titles, [&](const auto& it) { return language.starts_with(it.language_code); });
    if (chosen == titles.end()) chosen = std::ranges::find(titles, "ENG", &LocalizedTitle_2::language_code);
    if (chosen != titles.end()) return chosen->value;
    Log::Error("NO TITLES FOR CHANNEL WITH ID: {}", id);
    // A channel with id 7 and no usable title is shown as "Channel 7".
    return fmt::format("Channel {}", id);
}

void VideoChannelData::SetHasNewContent(int daysFromTodayToBeNew, bool checkAndSetVideos) {
    is_new = VideosDateChecker::IsNearToday(start_date, daysFromTodayToBeNew);
    if (checkAndSetVideos) {
        for (VideoSelector& video : videos) video.SetIsNew(daysFromTodayToBeNew);
        // Adds to the channel's own result, so an old channel with one new episode counts as new.
        // The episodes' flags must be set before this; without the option they are neither updated
        // nor considered.
        is_new |= std::ranges::any_of(videos, &VideoSelector::is_new);
    }
    if (is_new) Log::Info("Found new channel: {}", code);
}
