#pragma once

#include <SDL_image.h>

#include "engine/device/opened_library.h"

namespace Engine {

/// The picture library's readers and writers of PNG and JPEG files. It brings six libraries for formats that are never
/// read, and no packed page is such a file, so it is opened on first use rather than linked.
struct ImageLibrary {
    /// Null, logged once, when it is not installed. Callable from any thread.
    static const ImageLibrary* Get();

    /// The version of its interface that every 2.x release keeps.
    OpenedLibrary library{"libSDL2_image-2.0.so.0"};

    KESTROVA_LIBRARY_FUNCTION(library, isPng, IMG_isPNG);
    KESTROVA_LIBRARY_FUNCTION(library, isJpeg, IMG_isJPG);
    KESTROVA_LIBRARY_FUNCTION(library, loadPng, IMG_LoadPNG_RW);
    KESTROVA_LIBRARY_FUNCTION(library, loadJpeg, IMG_LoadJPG_RW);
    KESTROVA_LIBRARY_FUNCTION(library, savePng, IMG_SavePNG_RW);
    KESTROVA_LIBRARY_FUNCTION(library, saveJpeg, IMG_SaveJPG_RW);
};

}  // namespace Engine
