/*
 * Turns an object's name into its label's text once, at the start, so later changes of the name do
 * not show. "Big_Cat(Clone)" becomes "Big Cat".
 */
#include <algorithm>

#include "engine/scene/behaviour.h"
#include "engine/text/label.h"

using namespace Engine;

namespace VBTANZOR {

/// Makes its label show an object's name, tidied for reading.
class SetRichTextEqualToSceneObjectName : public Behaviour {
public:
    static void Describe(Type<SetRichTextEqualToSceneObjectName>& type) {
        type.Field("sceneObjectToSetNameOf", &SetRichTextEqualToSceneObjectName::sceneObjectToSetNameOf);
    }

    Ref<SceneObject> sceneObjectToSetNameOf;  ///< by default its own

private:
    void Start() override {
        constexpr std::string_view kCloneMark = "(Clone)";
        std::string name = sceneObjectToSetNameOf ? sceneObjectToSetNameOf->Name() : Name();
        std::ranges::replace(name, '_', ' ');
        // Each search starts from the front again, so repeated marks all go, even one that is
        // formed when the text around a removed mark closes up.
        for (size_t at = 0; (at = name.find(kCloneMark)) != std::string::npos;) name.erase(at, kCloneMark.size());
        GetComponent<Label>()->SetText(std::move(name));
    }
};
ENGINE_REGISTER(SetRichTextEqualToSceneObjectName);

}  // namespace VBTANZOR
