/*
 * Keeps one shared count of enabled layers, which answers whether any is open, and turns the back
 * key into a click on the close button. Enabling adds one and disabling takes one away, so the two
 * must stay paired.
 */
#include "app_shell/ui/back_key_layer.h"

#include "app_shell/ui/ui_manager.h"
#include "engine/input/input.h"

using namespace Engine;
using QY::UIManager;

namespace {

struct OpenLayers {
    int count = 0;
};

}  // namespace

void BackKeyLayer::Describe(Type<BackKeyLayer>& type) {
    type.Order(-5);  // before a popup over it has answered the same key
    type.Field("closeButton", &BackKeyLayer::closeButton).Required();
    type.Shorthand("closeButton");
}
ENGINE_REGISTER(BackKeyLayer);

bool BackKeyLayer::AnyOpen() { return State<OpenLayers>().count > 0; }

void BackKeyLayer::OnEnable() { ++State<OpenLayers>().count; }

void BackKeyLayer::OnDisable() { --State<OpenLayers>().count; }

void BackKeyLayer::Update() {
    if (!Input::KeyWentDown(Key::Escape) || UIManager::IsPopupShowing() || UIManager::IsGateShowing()) return;
    closeButton->Click();
}
