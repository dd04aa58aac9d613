#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

/// Two fades for events to call. Mind the defaults: "in" goes to alpha 0 and "out" to 1.
class TweenFadeUtility : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<TweenFadeUtility>& type);

    /// Earlier fades are not stopped.
    virtual void Fade(float endValue, float duration) = 0;
    void FadeIn() { Fade(fadeInEndValue, fadeInDuration); }
    void FadeOut() { Fade(fadeOutEndValue, fadeOutDuration); }

    float fadeInEndValue = 0;
    float fadeInDuration = 0;  ///< seconds
    float fadeOutEndValue = 1;
    float fadeOutDuration = 0;  ///< seconds
};

class TweenFadeImageUtility : public TweenFadeUtility {
public:
    static void Describe(Engine::Type<TweenFadeImageUtility>& type);

    void Fade(float endValue, float duration) override;

    std::vector<Engine::Ref<Engine::Image>> images;
};

class TweenFadeSpriteRendererUtility : public TweenFadeUtility {
public:
    static void Describe(Engine::Type<TweenFadeSpriteRendererUtility>& type);

    void Fade(float endValue, float duration) override;

    std::vector<Engine::Ref<Engine::SpriteRenderer>> sprites;
    bool fadeOutAtStart = true;  ///< the sprites start at `fadeInEndValue`

private:
    void Start() override;
};
