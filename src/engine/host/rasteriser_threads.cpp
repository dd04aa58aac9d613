#include "engine/host/rasteriser_threads.h"

#include <cstdlib>
#include <string>

namespace Engine {

void LimitRasteriserThreads() { setenv("LP_NUM_THREADS", std::to_string(kRasteriserThreads).c_str(), 0); }

}  // namespace Engine
