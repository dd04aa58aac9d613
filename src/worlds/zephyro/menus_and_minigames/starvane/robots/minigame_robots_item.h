#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "worlds/zephyro/menus_and_minigames/starvane/robots/selector_item.h"

/// A robot's head, body or legs in its strip. Its pictures leave the strip for the robot, and come back as they were.
class MinigameRobotsItem : public Engine::Behaviour, public ISelectorItem {
public:
    static void Describe(Engine::Type<MinigameRobotsItem>& type);

    Engine::Ref<Engine::Transform> Renderer() const { return rendererGroup; }
    const std::vector<Engine::Ref<Engine::SpriteRenderer>>& Sprites() const { return sprites; }

    Engine::Vec3 Position() const override { return GetTransform().Position(); }
    void SetPosition(Engine::Vec3 position) override { GetTransform().SetPosition(position); }
    Engine::Vec3 LocalPosition() const override { return GetTransform().LocalPosition(); }
    void SetLocalPosition(Engine::Vec3 position) override { GetTransform().SetLocalPosition(position); }
    Engine::Vec3 LocalScale() const override { return GetTransform().LocalScale(); }
    void SetLocalScale(Engine::Vec3 scale) override { GetTransform().SetLocalScale(scale); }

    /// Moves the pictures under `newParent`, where they stay where they are on screen.
    Engine::Ref<Engine::Transform> ExtractRenderer(Engine::Ref<Engine::Transform> newParent);
    void SetSortingLayer(const std::string& layerName);
    void ResetSortingLayer();
    /// Back into the strip, as they were when the scene started.
    void ResetRendererParent();

    Engine::Ref<Engine::Transform> rendererGroup;
    Engine::Ref<Engine::Transform> rendererParent;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    Engine::Vec3 rendererLocalStartPos{0};
    Engine::Vec3 rendererLocalStartScale{1};
    Engine::Quat rendererLocalStartRot{};
    std::vector<Engine::SortingLayer> startLayerNames;

private:
    void Start() override;
};
