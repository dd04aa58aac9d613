#pragma once

#include "engine/ui/ui_element.h"

namespace Engine {

/// Fades, locks or lets touches through all the UI on its object and below. Groups nest: their alphas multiply.
class CanvasGroup : public UiElement {
public:
    /// What all the groups above an object come to.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    static void Describe(Type<CanvasGroup>& type);

    /// Of the groups on the object and above it.
    static Effect EffectOn(const SceneObject& object);
    /// This group's effect inside that of the groups above it.
    Effect Within(const Effect& outer) const;

    float alpha = 1;
    /// Whether its controls answer. They still stop touches.
    bool interactable = true;
    /// Whether it can be touched at all. Alpha has no say in that.
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
