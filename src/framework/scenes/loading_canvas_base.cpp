/*
 * Supplies default steps that finish after one frame, so a scene switch can await a canvas that
 * animates nothing.
 */
#include "framework/scenes/loading_canvas_base.h"

using namespace Engine;

ENGINE_REGISTER(LoadingCanvasBase);

Task<> LoadingCanvasBase::PlayLoadingCanvas() { co_await NextFrame{}; }
Task<> LoadingCanvasBase::PlayLoadingCanvasWithoutFadeIn() { co_await NextFrame{}; }
Task<> LoadingCanvasBase::StopLoadingCanvasAsync() { co_await NextFrame{}; }
