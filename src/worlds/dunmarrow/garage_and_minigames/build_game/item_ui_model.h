#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer_events.h"
#include "worlds/dunmarrow/garage_and_minigames/build_game/build_game_configuration.h"

namespace Engine {
class Image;
}

namespace DM {

class AbstractItemModel;

/// One cell of the item row. Pressing it puts a copy of its item under the finger.
class ItemUIModel : public Engine::Behaviour, public Engine::IPressListener, public Engine::IDragListener {
public:
    static void Describe(Engine::Type<ItemUIModel>& type);

    void Show(const BuildGameConfiguration::Item& item);

    void OnPointerDown(const Engine::PointerEvent& pointer) override;
    void OnBeginDrag(const Engine::PointerEvent& pointer) override;
    void OnPointerUp(const Engine::PointerEvent& pointer) override;

    Engine::Ref<Engine::Image> iconImage;
    Engine::AssetRef<Engine::Template> linkedTemplate;

private:
    void Update() override;

    /// Made if there is none.
    AbstractItemModel& HeldCopy();

    Engine::Ref<AbstractItemModel> m_templateInstance;
};

}  // namespace DM
