#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/button.h"

/// For buttons that code gives their work and their words.
namespace ButtonWiring {

using Buttons = std::vector<Engine::Ref<Engine::Button>>;

/// A missing button is skipped.
void Add(Engine::Ref<Engine::Button> button, const Engine::Callback<>& action);
void Add(const Buttons& buttons, const Engine::Callback<>& action);
/// In place of what `owner` gave it before. The button's own sound and bounce stay.
void Replace(Engine::Button& button, Engine::Lifetime owner, Engine::Callback<> action);
/// Localises its first text. An empty key leaves that as it is.
void SetLabel(const Engine::Button& button, std::string_view key);
void SetInteractable(const Buttons& buttons, bool interactable);

}  // namespace ButtonWiring
