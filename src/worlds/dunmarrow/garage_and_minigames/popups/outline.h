#pragma once

#include "engine/ui/graphic.h"

namespace DM {

/// The rim round an old popup's button: a picture that shows while this component is enabled.
class Outline : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<Outline>& type);

    Engine::Ref<Engine::Graphic> rim;

private:
    void Wake() override { ShowRim(Enabled()); }
    void OnEnable() override { ShowRim(true); }
    void OnDisable() override { ShowRim(false); }

    void ShowRim(bool show) const;
};

}  // namespace DM
