/*
 * Declares the records for music and jigsaws, built from two shared bases: one for an entry, one
 * for its version in a language. An entry owns its versions by value, so copying it copies them
 * all.
 */
#pragma once

#include <optional>

#include "worlds/quelvo/catalogue/video_records.h"

// The catalogue's music tracks and jigsaws, which the video world only hands on to data assets.

struct ExtraVersion {
    static void Describe(Engine::Type<ExtraVersion>& type);

    int id = 0;
    std::string language_code;
    std::vector<std::string> metadata;
};

struct MusicVersionData_2 : ExtraVersion {
    static void Describe(Engine::Type<MusicVersionData_2>& type);

    std::string original_public_url;
};

struct TanzorVersionData_2 : ExtraVersion {
    static void Describe(Engine::Type<TanzorVersionData_2>& type);

    std::string s3_file_url;
};

struct ExtraEntry {
    static void Describe(Engine::Type<ExtraEntry>& type);

    int id = 0;
    int index = 0;
    std::string code;
    // Off until the data says otherwise, whereas a channel or episode starts out enabled. The
    // record only carries this and the flags below; it does not filter by them.
    bool enabled = false;
    bool is_test = false;
    bool is_AB_test = false;
    bool is_in_specific_segment = false;
    int userSegment = -1;
    std::vector<std::string> metadata;
};

struct MusicData : ExtraEntry {
    using MusicTitle = LocalizedTitle_2;

    static void Describe(Engine::Type<MusicData>& type);

    // Empty if no title has exactly this language code.
    std::optional<std::string> GetLocalizedTitle(std::string_view language) const;

    std::vector<MusicTitle> titles;
    std::vector<MusicVersionData_2> music_versions;
    std::string segmentCode;
};

struct TanzorData : ExtraEntry {
    static void Describe(Engine::Type<TanzorData>& type);

    std::vector<TanzorVersionData_2> tanzor_versions;
};
