#pragma once

#include "framework/modular/game_event_parameterizable.h"

namespace PEEKWOOD {

/// One kind of animal to find: its type, and the icon that shows it in the loupe.
class SearchModelInfoPKW : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<SearchModelInfoPKW>& type);

    std::string address;          ///< of the icon's template
    std::string searchModelType;  ///< a name of `Constants::ObjectType`
};

/// Marks an animal of the picture as findable. Its object also needs the tag "Interact" and a collider.
class SearchModelPKW : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SearchModelPKW>& type);

    Engine::AssetRef<SearchModelInfoPKW> searchModel;
};

/// Hands the object that an event carries first on to `Response`.
class CheckModelEventListenerPKW : public QY::Modular::GameEventParameterizableListener {
public:
    static void Describe(Engine::Type<CheckModelEventListenerPKW>& type);
    void OnEventRaised(const std::vector<std::any>& list) override;

    Engine::Event<Engine::Ref<Engine::SceneObject>> Response;
};

}  // namespace PEEKWOOD
