#pragma once

#include "framework/core/singleton.h"

namespace QY {

/// A countdown of whole minutes of game time. Stop one before starting another.
class TimerHandler : public Singleton<TimerHandler> {
public:
    static void Describe(Engine::Type<TimerHandler>& type);

    void StartCounter(int minutes);
    /// No listener is called.
    void StopCounter();
    int GetRemainingTimeInSeconds() const { return m_endTimeCount - m_currentTimeCountInSeconds; }
    void DispatchEndCounterEvent();

    /// The listener gets the seconds left.
    Engine::ListenerId AddOnSecondsUpdateListener(Engine::Callback<int> listener) {
        return m_onSecondUpdateEvent.Add(std::move(listener));
    }
    void RemoveOnSecondsUpdateListener(Engine::ListenerId listener) { m_onSecondUpdateEvent.Remove(listener); }
    Engine::ListenerId AddOnEndCounterListener(Engine::Callback<> listener) {
        return m_onEndCounterEvent.Add(std::move(listener));
    }
    void RemoveOnEndCounterListener(Engine::ListenerId listener) { m_onEndCounterEvent.Remove(listener); }

    bool IsCounting = false;

private:
    Engine::Routine StartCounterAsync();

    int m_endTimeCount = 0;
    int m_currentTimeCountInSeconds = 0;
    Engine::RoutineHandle m_startCounterCR;
    Engine::Event<int> m_onSecondUpdateEvent;
    Engine::Event<> m_onEndCounterEvent;
};

}  // namespace QY
