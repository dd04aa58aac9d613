#pragma once

#include "engine/scene/behaviour.h"

namespace DM {

/// What the two placers share: they put their object at percentages of the main camera's view, counted from its bottom
/// left, in their first frame after each enabling and whenever the percentages change.
class ScreenSpacePlacer : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<ScreenSpacePlacer>& type);

    // Those for this screen's shape.
    float GetXPosition() const { return Percentages().x; }
    float GetYPosition() const { return Percentages().y; }
    // For every shape. An enabled placer follows in its next frame.
    void SetXPosition(float value) { xPosition = xPositionSmallRatio = value; }
    void SetYPosition(float value) { yPosition = yPositionSmallRatio = value; }
    /// Places the object now, enabled or not.
    void UpdatePosition();

    bool updateValuesInGame = false;  ///< places it in every frame
    float xPosition = 50;
    float yPosition = 50;
    float xPositionSmallRatio = 50;
    float yPositionSmallRatio = 50;
    bool useCustomZ = false;  ///< otherwise placing sets z to 0
    float zPos = 5;
    bool disableAfterFirstUpdate = false;
    bool firstUpdateDone = false;

protected:
    void OnEnable() override { firstUpdateDone = false; }
    void Update() override;
    virtual void OnFirstPlaced() {}

    Engine::Vec2 Percentages() const;

private:
    Engine::Vec2 lastPosition{0};
};

}  // namespace DM

/// A placer that remembers the percentages with which it started.
class PlaceObjectInScreenSpace : public DM::ScreenSpacePlacer {
public:
    static void Describe(Engine::Type<PlaceObjectInScreenSpace>& type);

    /// In percent.
    Engine::Vec3 GetStartPosition() const { return {m_startPosition, 0}; }

    bool useCustomSmallRatio = false;  ///< the start position may be the tablet's; placing always heeds that

private:
    void Start() override;

    Engine::Vec2 m_startPosition{0};
};

namespace DM {

/// For a component that needs to know where the `PlaceObjectInScreenSpaceDM` beside it puts them both.
class IPlacementListener {
public:
    virtual void OnPlacerEnabled(float /*xPercent*/) {}
    virtual void OnFirstPlaced(Engine::Vec3 /*worldPosition*/) {}

protected:
    ~IPlacementListener() = default;
};

/// A placer that tells the listeners on its object.
class PlaceObjectInScreenSpaceDM : public ScreenSpacePlacer {
public:
    Engine::Vec2 startingPosition{0};  ///< the percentages when it was last enabled

private:
    void OnEnable() override;
    void OnFirstPlaced() override;
};

/// Places its object once, at fractions of the view.
class PlacePizzaInScreenSpace : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<PlacePizzaInScreenSpace>& type);

    void PlacePizza();

    float xPosition = 0.75f;
    float yPosition = 0.75f;

private:
    void Start() override { PlacePizza(); }
};

}  // namespace DM
