#pragma once

#include <optional>
#include <string>

#include "engine/scene/behaviour.h"

/// Fills the text of its object from the key "<app code>-<key>", which each edition words in its own way.
class LocalizedTextAppSpecific : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<LocalizedTextAppSpecific>& type);

    void Localize();
    void OnLocalize() { Localize(); }

    std::string key;

private:
    void Start() override;
};

/// Translates the bracketed keys in the text of its object, and leaves the tags and words round them.
///
///     Text: {text: "<b>[TITLE]</b>[NEWLINE][STORY]"}
class LocalizedRichTextVB : public Engine::Behaviour {
public:
    static std::string process(std::string_view text);

    void OnLocalize();

private:
    void Start() override;

    std::optional<std::string> m_source;  ///< the text as it was authored, with its keys
};
