#pragma once

#include <cstdint>

namespace Engine {

/// What a picture file can be for its use, which its header is held to before it is decoded: a file of a few kilobytes
/// may declare billions of pixels, and a decoder sets aside memory for every one of them before it reads the first.
struct PictureLimits {
    /// Its width times its height.
    std::uint64_t mostPixels = 0;
    std::uint64_t mostFileBytes = 0;

    /// One that was decoded before, within its own limits: decoding it again can give no more.
    static constexpr PictureLimits Of(int width, int height, std::uint64_t fileBytes) {
        return {std::uint64_t(width) * std::uint64_t(height), fileBytes};
    }
};

/// A picture from a server for a panel or a menu (news, notifications, thumbnails, cards): a tablet's screenful, 16 MB
/// of pixels, from a file of a download's usual size at most.
inline constexpr PictureLimits kDownloadedPicture{2560 * 1600, 8 << 20};
/// An icon from a server, as a store shows one.
inline constexpr PictureLimits kDownloadedIcon{1024 * 1024, 2 << 20};

}  // namespace Engine
