/*
 * Passes the layers' table of collision masks on to the shared layer utility.
 */
#include "worlds/ambrel/constants.h"

namespace VBAMBREL::Constants::Layers {

void SetCollisionMatrixFromConstants() {
    QY::Functions::LayerMaskUtility::SetCollisionMatrixFromConstants(LayerCollisionMasks);
}

}  // namespace VBAMBREL::Constants::Layers
