#pragma once

#include "engine/ui/linear_layout.h"

/// Has a row or column laid out anew after a change of language, once its texts have their new lengths.
class UpdateLayoutGroupOnLocalized : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<UpdateLayoutGroupOnLocalized>& type);

    Engine::Ref<Engine::LinearLayout> layoutGroup;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalize();
    Engine::Task<> UpdateAsync();

    bool m_registered = false;
};
