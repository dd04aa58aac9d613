#pragma once

#include "pack/steps/rigs/rig_source.h"

namespace Pack {

/// Derives bones, slots, attachments and skins from the drawing's groups, in the form that `Engine::Rig::Read` takes.
/// Its sprites are in step with the sheet's drawings.
Engine::Value AssembleRig(Job& job, const RigSource& source);

}  // namespace Pack
