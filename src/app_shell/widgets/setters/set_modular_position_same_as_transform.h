/*
 * Copies the position of a transform into a shared variable. Wake and Update both go through Set,
 * each behind its own switch, so with both switched off the variable changes only when data calls
 * Set.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "framework/modular/variables.h"

/// Publishes its object's position in a shared variable, when it wakes and in every frame.
class SetModularPositionSameAsTransform : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SetModularPositionSameAsTransform>& type) {
        using Self = SetModularPositionSameAsTransform;
        type.Field("setOnCreated", &Self::setOnCreated);
        type.Field("update", &Self::update);
        type.Field("useLocalPos", &Self::useLocalPos);
        type.Field("position", &Self::position);
        type.Field("positionV2", &Self::positionV2);
        type.Operation("Set", &Self::Set);
    }

    // Writes to one variable at most: `position` wins, and with neither set nothing happens.
    void Set() {
        const Engine::Vec3 place = useLocalPos ? GetTransform().LocalPosition() : GetTransform().Position();
        if (position) {
            position->SetRuntimeValue(place);
        } else if (positionV2) {
            // The conversion drops z, so (3, 4, 5) is published as (3, 4).
            positionV2->SetRuntimeValue(Engine::Vec2(place));
        }
    }

    bool setOnCreated = true;
    // Writes in each frame, even while the object stands still.
    bool update = true;
    bool useLocalPos = false;
    Engine::AssetRef<QY::Modular::Vector3Variable> position;
    Engine::AssetRef<QY::Modular::Vector2Variable> positionV2;  ///< only without `position`

private:
    void Wake() override {
        if (setOnCreated) Set();
    }
    void Update() override {
        if (update) Set();
    }
};
