/*
 * Tells the engine which fields of the search types can be set, and passes an event's first value
 * on as a scene object.
 */
#include "worlds/peekwood/search_model.h"

#include "engine/core/read_context.h"
#include "worlds/peekwood/constants.h"

using namespace Engine;

namespace PEEKWOOD {

void SearchModelInfoPKW::Describe(Type<SearchModelInfoPKW>& type) {
    type.Field("address", &SearchModelInfoPKW::address).Required();
    type.Field("searchModelType", &SearchModelInfoPKW::searchModelType).Required();
    // The type is a plain string that must equal the tapped animal's, so a misspelt name would
    // find no match. This check catches it in the data.
    type.Check([](const SearchModelInfoPKW& self, Checker& checker) {
        checker.ExpectName("animal type", self.searchModelType, Constants::ObjectTypeAsString());
    });
}
ENGINE_REGISTER(SearchModelInfoPKW);

void SearchModelPKW::Describe(Type<SearchModelPKW>& type) { type.Field("searchModel", &SearchModelPKW::searchModel); }
ENGINE_REGISTER(SearchModelPKW);

void CheckModelEventListenerPKW::Describe(Type<CheckModelEventListenerPKW>& type) {
    type.Base<GameEventParameterizableListener>();
    type.Field("Response", &CheckModelEventListenerPKW::Response);
}
ENGINE_REGISTER(CheckModelEventListenerPKW);

void CheckModelEventListenerPKW::OnEventRaised(const std::vector<std::any>& list) {
    // The first value must be exactly a Ref to SceneObject: an empty list or another type throws,
    // and Unregister is then not reached.
    Response.Invoke(std::any_cast<Ref<SceneObject>>(list.at(0)));
    if (unregisterAfterPlaying) Unregister();
}

}  // namespace PEEKWOOD
