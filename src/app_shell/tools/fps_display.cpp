/*
 * Keeps a smoothed frame time and derives the frame rate and milliseconds from it.
 */
#include "app_shell/tools/fps_display.h"

using namespace Engine;

void FPSDisplay::Describe(Type<FPSDisplay>& type) {
    type.Field("deltaTime", &FPSDisplay::deltaTime);
    type.Field("fps", &FPSDisplay::fps);
    type.Field("msec", &FPSDisplay::msec);
}
ENGINE_REGISTER(FPSDisplay);

void FPSDisplay::Update() {
    constexpr float kNewestFrameWeight = 0.1f;
    // From an average of 0.020 s, a frame of 0.030 s moves it to 0.021.
    deltaTime += (Time::Delta() - deltaTime) * kNewestFrameWeight;
    fps = deltaTime > 0 ? 1 / deltaTime : 0;
    msec = deltaTime * 1000;
}
