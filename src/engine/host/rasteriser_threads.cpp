/*
 * Hands the software rasteriser its thread limit through an environment variable of this process.
 */
#include "engine/host/rasteriser_threads.h"

#include <string>

#include "engine/device/environment.h"

namespace Engine {

void LimitRasteriserThreads() {
    Environment::SetForThisProcess("LP_NUM_THREADS", std::to_string(kRasteriserThreads), false);
}

}  // namespace Engine
