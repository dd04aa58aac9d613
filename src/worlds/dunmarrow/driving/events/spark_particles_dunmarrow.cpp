#include "framework/utilities/spark_particles.h"

namespace DM {

/// The sparks of the work sites, which behave as those of every other world.
class SparkParticlesDunmarrow : public FX::SparkParticles {};
ENGINE_REGISTER(SparkParticlesDunmarrow);

}  // namespace DM
