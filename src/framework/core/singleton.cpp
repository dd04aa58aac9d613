/*
 * Helpers of the Singleton template that do not depend on its type.
 */
#include "framework/core/singleton.h"

#include "framework/core/logger.h"

std::string SingletonDetail::ObjectName(const Engine::TypeInfo& type) {
    // Without a dot rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    return type.name.substr(type.name.rfind('.') + 1);
}

void SingletonDetail::RemoveDuplicate(Engine::Component& duplicate, const Engine::Component& existing) {
    if (existing.Name() != "SceneManagerLoader") {
        QY::Trace("Debug", "Already an Instance of Singleton: {}, removing new instance", existing.Name());
    }
    // Destroys the whole object, not just the duplicate component.
    Engine::Destroy(duplicate.Owner());
}
