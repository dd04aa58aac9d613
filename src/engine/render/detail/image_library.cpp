/*
 * Hands the opening of the picture library, and the message for failure, to `OnFirstUse`.
 */
#include "engine/render/detail/image_library.h"

namespace Engine {

const ImageLibrary* ImageLibrary::Get() { return OnFirstUse<ImageLibrary>("No picture file can be read or written"); }

}  // namespace Engine
