#pragma once

#include "engine/render/renderer.h"

/// Recolours a renderer that has the material `hue`. The defaults leave it as it is.
class HueController : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<HueController>& type);

    /// Writes the fields.
    void SetShaderValues();
    void SetShaderValues(float newHue, float newSaturation, float newValueCorrection);
    void SetShaderValues(Engine::Vec3 values) { SetShaderValues(values.x, values.y, values.z); }

    float hue = 0;              ///< turns
    float saturation = 1;       ///< a factor
    float valueCorrection = 0;  ///< added to the brightness
    float alpha = 1;
    bool setShaderValuesOnStart = false;
    Engine::Ref<Engine::Renderer> rend;  ///< none: the one on this object

protected:
    void CopyColorFrom(const HueController& other, bool update);

private:
    void Start() override;
};

class HueSpriteController : public HueController {
public:
    using HueController::SetShaderValues;
    /// With the alpha as w.
    void SetShaderValues(Engine::Vec4 values);
    /// It keeps its own alpha.
    void CopyFrom(const HueSpriteController& hueController, bool update) { CopyColorFrom(hueController, update); }
};

/// Also for skeletons.
class HueMeshRendererController : public HueController {
public:
    /// The alpha too.
    void CopyFrom(const HueSpriteController& hueController, bool update);
};
