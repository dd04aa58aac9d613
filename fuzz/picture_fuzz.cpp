// A picture, as a server sends the news' and the cartoons' pictures and the data folder caches them.

#include "engine/render/pixels.h"
#include "fuzz_target.h"

KESTROVA_FUZZ_TARGET(picture) { Engine::Pixels::Decode(bytes, Engine::kDownloadedPicture); }
