#pragma once

#include "app_shell/ui/top_canvas_controller.h"
#include "hub/top_bar/template_source.h"

/// Puts the top bar below its object, from the template that the remote setting "top_menu_path" names.
class TopCanvasLoader : public Engine::Behaviour {
public:
    using ResourceType = KV::ResourceType;

    static void Describe(Engine::Type<TopCanvasLoader>& type);

    /// Empty until it has loaded.
    Engine::Ref<TopCanvasController> TopCanvas() const { return m_topCanvasInstance; }

    /// Serves when the setting is missing or names nothing: the bar is the only way to the parents' area.
    std::string defaultPath = "Prefabs/Top_Canvas_KV_frog_tab";
    ResourceType loadFrom = ResourceType::addressables;

private:
    void Start() override { StartTask(LoadTopCanvas()); }
    Engine::Routine LoadTopCanvas();
    void OnTopCanvasLoaded(const Engine::AssetRef<Engine::Template>& bar);

    Engine::Ref<TopCanvasController> m_topCanvasInstance;
};
