#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// Keeps the `Text` or `TextRenderer` of its object filled with a text of the localisation table.
///
///     LocalizedText: SETTINGS_TITLE
class LocalizedText : public Behaviour {
public:
    static void Describe(Type<LocalizedText>& type);

    const std::string& Key() const { return m_key; }
    /// An empty key leaves the label as it is.
    void SetKey(std::string key);

    void Wake() override;

private:
    void Localize();

    std::string m_key;
};

}  // namespace Engine
