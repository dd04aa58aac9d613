#pragma once

#include "app_shell/ui/button_wiring.h"
#include "app_shell/ui/canvas_tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "framework/analytics/engine_analytics_manager.h"
#include "framework/analytics/screen_type.h"

/// A panel that opens inside a canvas. The back key closes it before the canvas.
class ICanvasLayer {
public:
    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;

protected:
    ~ICanvasLayer() = default;
};

/// The base of full-screen menus that the UI manager fades in and out, with or without the parental gate before them.
class CanvasTools : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<CanvasTools>& type);

    /// Behind the gate, it counts as open only after a good answer.
    void Open(bool useCalculator, QY::VerifTestResult testResult, QY::CanvasTween tween);
    /// The older form. Only `useCalculatorAndroid` and `tween` have a say on this platform.
    void Open(bool useCalculatorIOS, bool useCalculatorAndroid, QY::ScreenType screen, QY::CanvasTween tween,
              float outsideScreenValue);
    // These two open the parents' area, whichever canvas is asked.
    virtual void OpenWithCalculatorCheck(QY::VerifTestResult testPassedResult);
    virtual void OpenWithoutCalculatorCheck();

    void Close() { Close(true); }
    void Close(bool callOnPanelClosed);
    void CloseWithoutPlayingSound();
    /// Tells the listeners now, and fades later.
    void CloseAfterTime(float time);

    bool IsPanelOpened() const { return m_panelOpened; }
    void CallOnPanelOpened();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::RectTransform> parentCanvasTween;  ///< what slides in
    ButtonWiring::Buttons closeButtons;
    Engine::Ref<Engine::ScrollView> scrollRect;  ///< put back to its start at each opening
    Engine::Event<> onPanelOpenedCallback;
    Engine::Event<> onPanelClosedCallback;

protected:
    virtual void OnCreated() {}
    virtual void OnUpdate() {}
    /// An opening has been asked for; the gate, if any, is yet to come.
    virtual void OnOpening(bool /*useCalculator*/) {}
    virtual void OnPanelOpened() {}
    virtual void OnPanelClosed() {}

    /// Logs an error when there is none.
    static bool UIManagerInstance();
    void SetDefaultSortingOrder();

private:
    void Wake() final;
    void Update() final;
    void CloseTopmostLayer();
    bool BeginOpening(bool useCalculator, QY::CanvasTween tween);
    void RewindScrollView();
    void CallOnPanelClosed();

    bool m_panelOpened = false;
    bool m_playSoundOnClose = true;
};
