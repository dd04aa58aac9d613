#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "framework/sound/sound_string.h"

namespace DM {

/// Brings the road's NPC vehicle to its own position, once, when the player drives into its collider.
/// Offset the collider well to the left, so that the vehicle appears off screen.
class GeneratePNJ : public Engine::Behaviour, public Engine::ITriggerListener {
public:
    static void Describe(Engine::Type<GeneratePNJ>& type);

    void AddOnGeneratedActionOrCallIfAlreadyGenerated(Engine::Callback<> action);
    void GenerateThePNJ();
    /// Whether the vehicle has gone on to a later generator.
    bool WasSuperseded() const;

    float scaleMultiplier = 1;                                ///< negative to face left
    Engine::Ref<Engine::Transform> PNJWithRemorqueTransform;  ///< optional: where one with a trailer stands
    bool withCache = false;                                   ///< it is to take a load here
    bool diggingCar = false;                                  ///< it is to follow the drill underground
    bool setDynamicMeshSounds = false;
    std::vector<SoundString> eatGroundSounds;  ///< of its load, with `setDynamicMeshSounds`

    Engine::Ref<Engine::SceneObject> generatedPNJ;
    bool pnjGenerated = false;  ///< the vehicle is here, and the listeners know

private:
    void Wake() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Routine WaitAndGeneratePNJ();
    void OnPNJRecuperated(Engine::Ref<Engine::SceneObject> pnj);
    void AddDiggingProperties();
    Engine::Routine CallOnPNJGenerated();

    Engine::Event<> onPNJGenerated;
};

}  // namespace DM
