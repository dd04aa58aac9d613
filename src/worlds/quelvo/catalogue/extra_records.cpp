/*
 * Maps the music and jigsaw records to their JSON keys, and looks up a track's title by language.
 * The derived records describe their base first, so the common keys are listed once for both
 * kinds. The strings are the document's keys: renaming a member is harmless to the format,
 * changing its string is not.
 */
#include "worlds/quelvo/catalogue/extra_records.h"

#include <algorithm>

using namespace Engine;

void ExtraVersion::Describe(Type<ExtraVersion>& type) {
    type.Field("id", &ExtraVersion::id);
    type.Field("language_code", &ExtraVersion::language_code);
    type.Field("metadata", &ExtraVersion::metadata);
}

void MusicVersionData_2::Describe(Type<MusicVersionData_2>& type) {
    type.Base<ExtraVersion>();
    type.Field("original_public_url", &MusicVersionData_2::original_public_url);
}

void TanzorVersionData_2::Describe(Type<TanzorVersionData_2>& type) {
    type.Base<ExtraVersion>();
    type.Field("s3_file_url", &TanzorVersionData_2::s3_file_url);
}

void ExtraEntry::Describe(Type<ExtraEntry>& type) {
    type.Field("id", &ExtraEntry::id);
    type.Field("index", &ExtraEntry::index);
    type.Field("code", &ExtraEntry::code);
    type.Field("enabled", &ExtraEntry::enabled);
    type.Field("is_test", &ExtraEntry::is_test);
    type.Field("is_AB_test", &ExtraEntry::is_AB_test);
    type.Field("is_in_specific_segment", &ExtraEntry::is_in_specific_segment);
    type.Field("userSegment", &ExtraEntry::userSegment);
    type.Field("metadata", &ExtraEntry::metadata);
}

void MusicData::Describe(Type<MusicData>& type) {
    type.Base<ExtraEntry>();
    type.Field("titles", &MusicData::titles);
    type.Field("music_versions", &MusicData::music_versions);
    type.Field("segmentCode", &MusicData::segmentCode);
}

// Wants an exact match of the code and takes the first one. With titles for "ENG" alone, "FRA"
// gives an empty result: unlike a channel's title, there is no English fallback, so the caller
// must handle the missing title.
std::optional<std::string> MusicData::GetLocalizedTitle(std::string_view language) const {
    const auto title = std::ranges::find(titles, language, &MusicTitle::language_code);
    return title == titles.end() ? std::nullopt : std::optional(title->value);
}

void TanzorData::Describe(Type<TanzorData>& type) {
    type.Base<ExtraEntry>();
    type.Field("tanzor_versions", &TanzorData::tanzor_versions);
}
