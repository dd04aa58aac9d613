#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

/// Colours named slots of the skeleton on its object.
class SkeletonSlotColorFilling : public Engine::Behaviour {
public:
    struct SlotNameAndColor {
        static void Describe(Engine::Type<SlotNameAndColor>& type);

        std::string slotName;
        Engine::Color color;
    };

    static void Describe(Engine::Type<SkeletonSlotColorFilling>& type);

    /// Names that the skeleton lacks are skipped.
    void UpdateSlotColors();

    bool update = false;  ///< in every frame, and not only when enabled
    std::vector<SlotNameAndColor> filledSlots;

private:
    void OnEnable() override { UpdateSlotColors(); }
    void Update() override;
};
