/*
 * Fills the label on its object with the text for a key: on waking, when the key is set, and
 * whenever the localisation calls its listeners.
 */
#include "engine/text/localized_text.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace Engine {

void LocalizedText::Describe(Type<LocalizedText>& type) {
    type.Base<Component>();
    type.Field("key", &LocalizedText::m_key);
    type.Shorthand("key");
    type.Operation("SetKey", &LocalizedText::SetKey);
    type.Check([](const LocalizedText& self, Checker& checker) {
        if (!self.GetComponent<Label>()) checker.Fail("LocalizedText needs a Text or a TextRenderer on its object");
        if (!self.m_key.empty() && !Localization::Has(self.m_key)) {
            checker.Fail(fmt::format("no table in texts/ has the key '{}'", self.m_key));
        }
    });
}
ENGINE_REGISTER(LocalizedText);

void LocalizedText::SetKey(std::string key) {
    m_key = std::move(key);
    Localize();
}

// Register also calls Localize at once, so the label is filled when Wake returns.
void LocalizedText::Wake() { Localization::Register({this, &LocalizedText::Localize}); }

void LocalizedText::Localize() {
    // With a key set, the object must have a label; the check in Describe reports one that has
    // none.
    if (!m_key.empty()) GetComponent<Label>()->SetText(Localization::Get(m_key));
}

}  // namespace Engine
