#pragma once

#include "pack/pack_build.h"

namespace Pack {

/// Applies a stale pack's address rules, names its drafts and lists its addresses. The packs that its rules reach
/// into must be stale too, so that their drafts are at hand.
void AssignAddresses(PackBuild& build, const PackBuilds& builds);

/// Reports each address that two shipped packs give to different assets of one kind: one would hide the other.
void CheckAddressesAcrossPacks(PackBuilds& builds);

}  // namespace Pack
