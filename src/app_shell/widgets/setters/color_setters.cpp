/*
 * Writes colours into shared colour variables, at once, as a tween or from a slider.
 * SetModularColor and SetModularColorReference get their triggers from
 * SetModularVariableValueBase, and their SetValue takes the same steps: find the target, let a
 * reset win over a write, then choose the source and write it. They differ in how they reach the
 * target, by a direct reference or by casting a loaded asset. SetModularColorSlider is not built
 * on that base and follows its slider instead.
 */
#include "app_shell/widgets/setters/color_setters.h"

#include "engine/tween/tweens.h"
#include "engine/ui/slider.h"
#include "framework/core/logger.h"
#include "framework/utilities/color_utility.h"

using namespace Engine;
using namespace ModularSetter;

namespace {

// Added in front of each colour tween, so one of 0.5 seconds ends about 0.51 seconds after the
// call.
constexpr float kTweenDelaySeconds = 0.01f;

}  // namespace

void SetModularColor::Describe(Type<SetModularColor>& type) {
    type.Base<SetModularVariableValueBase>();
    type.Field("colorVar", &SetModularColor::colorVar);
    type.Field("resetValue", &SetModularColor::resetValue);
    type.Field("useModuler", &SetModularColor::useModuler);
    type.Field("value", &SetModularColor::value);
    type.Field("colorValue", &SetModularColor::colorValue);
    type.Field("setAlsoInitialValue", &SetModularColor::setAlsoInitialValue);
    type.Operation("TweenColorAndComeBack", &SetModularColor::TweenColorAndComeBack);
    // The lambda picks the overload with one argument. Data can therefore tween only to the source
    // colour, not to one it passes in.
    type.Operation("TweenColor", [](SetModularColor& self, float time) { self.TweenColor(time); });
}
ENGINE_REGISTER(SetModularColor);

void SetModularColor::SetValue() {
    if (!colorVar) return Log::Error("{} could not assign its colour: it has no variable", Path());
    // The reset comes before the source is read, so `value` and `colorValue` play no part while
    // `resetValue` is on.
    if (resetValue) return colorVar->Reset();
    Write(*colorVar, SourceColor(), setAlsoInitialValue);
}

// Animates the variable itself: the tween reads the present colour through `get` and puts each
// step back through `set`, so whatever shows the variable can follow. Without a variable it
// returns an empty tween.
Tween SetModularColor::TweenColor(Color targetColor, float tweenTime) {
    if (!colorVar) return {};
    const auto get = [this] { return colorVar->Color(); };
    const auto set = [this](Color color) { colorVar->SetColor(color); };
    // The old tween has to end first, or two of them would write different colours to the same
    // variable.
    m_tween.Kill();
    m_tween = Tweens::To(this, get, set, targetColor, tweenTime).Easing(Ease::InOutSine).Delay(kTweenDelaySeconds);
    return m_tween;
}

void SetModularColorReference::Describe(Type<SetModularColorReference>& type) {
    type.Base<SetModularVariableValueBase>();
    type.Field("color", &SetModularColorReference::color);
    type.Field("resetValue", &SetModularColorReference::resetValue);
    type.Field("useModular", &SetModularColorReference::useModular);
    type.Field("value", &SetModularColorReference::value);
    type.Field("colorValue", &SetModularColorReference::colorValue);
    type.Field("setAlsoInitialValue", &SetModularColorReference::setAlsoInitialValue);
}
ENGINE_REGISTER(SetModularColorReference);

void SetModularColorReference::SetValue() {
    const auto target = color.LoadedAsset().As<QY::Modular::ColorVariable>();
    if (!target) return Log::Error("Could not cast AssetReference to ColorVariable type!");
    if (resetValue) return target->Reset();

    // The old colour is read before the write below, so that the trace can show what is being
    // replaced.
    const Color next = Choose(useModular, colorValue, value), old = target->Color();
    QY::Trace("Modular", "Color {} to Color({}, {}, {})  -  original = Color({}, {}, {})", target->Name(), next.r,
              next.g, next.b, old.r, old.g, old.b);
    if (setAlsoInitialValue) {
        QY::Trace("Modular", "  Color {}  Setting Initial Value too -  original = Color({}, {}, {})", target->Name(),
                  old.r, old.g, old.b);
    }
    Write(*target, next, setAlsoInitialValue);
}

void SetModularColorSlider::Describe(Type<SetModularColorSlider>& type) {
    type.Field("modularColor", &SetModularColorSlider::modularColor);
    type.Field("color1", &SetModularColorSlider::color1);
    type.Field("color2", &SetModularColorSlider::color2);
    type.Field("setInitialValue", &SetModularColorSlider::setInitialValue);
    type.Operation("SetValue", &SetModularColorSlider::SetValue);
}
ENGINE_REGISTER(SetModularColorSlider);

void SetModularColorSlider::Start() {
    // Without a slider on the object nothing is subscribed, and the variable changes only when
    // data calls SetValue.
    if (const Ref<Slider> slider = GetComponent<Slider>()) {
        slider->onValueChanged.Add(this, &SetModularColorSlider::SetValue);
    }
}

void SetModularColorSlider::SetValue(float value) {
    if (!modularColor) return;
    // The slider's own value is the blend factor, not its relative position: a slider that runs
    // from 0 to 10 is at `color2` from 1 onwards.
    const Color between = QY::Functions::ColorUtility::GetColorBetweenColors(color1, color2, value, true);
    Write(*modularColor, between, setInitialValue);
}
