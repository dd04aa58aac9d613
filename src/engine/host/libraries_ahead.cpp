#include "engine/host/libraries_ahead.h"

#include <pthread.h>

#include "engine/core/first_picture.h"
#include "engine/render/detail/image_library.h"

namespace Engine {

LibrariesAhead::LibrariesAhead()
    : m_opening([](std::stop_token stop) {
          pthread_setname_np(pthread_self(), "libraries");
          FirstPicture::Await(stop);
          if (FirstPicture::Awaited()) return;  // stopped before any picture
          // The ordinary priority: a first use that comes meanwhile waits for this thread's opening to end.
          ImageLibrary::Get();
      }) {}

}  // namespace Engine
