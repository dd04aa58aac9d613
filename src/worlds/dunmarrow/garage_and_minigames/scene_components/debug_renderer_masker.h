#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// Hides or shows its object's UI image or renderer, and leaves the rest of the object working.
class DebugRendererMasker : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<DebugRendererMasker>& type);

    void MaskRenderer(bool mask);

    bool isCanvas = true;  ///< of an object that has both, the image is meant

private:
    void Wake() override;
};

}  // namespace DM
