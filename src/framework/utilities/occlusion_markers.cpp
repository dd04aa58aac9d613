/*
 * Registers the two marker behaviours with the engine; neither has code.
 */
#include "framework/utilities/occlusion_markers.h"

ENGINE_REGISTER(UpdaterOnDistanceIgnoreOcclusion);
ENGINE_REGISTER(UpdaterOnDistanceOcclusionExtension);
