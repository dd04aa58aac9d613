/*
 * Counts seconds in a routine and tells listeners after each one and at the end. The time left is
 * the total minus the seconds elapsed, so StartCounter has to set both before it starts the
 * routine that reads them.
 */
#include "framework/utilities/timer_handler.h"

namespace QY {

void TimerHandler::Describe(Engine::Type<TimerHandler>& type) {
    type.Operation("StartCounter", &TimerHandler::StartCounter);
    type.Operation("StopCounter", &TimerHandler::StopCounter);
}
ENGINE_REGISTER(TimerHandler);

void TimerHandler::StartCounter(int minutes) {
    IsCounting = true;
    m_endTimeCount = minutes * 60;
    m_currentTimeCountInSeconds = 0;
    m_startCounterCR = StartRoutine(StartCounterAsync());
}

void TimerHandler::StopCounter() {
    IsCounting = false;
    // The counts stay as they are, so the remaining time can still be read after a stop.
    m_startCounterCR.Stop();
}

void TimerHandler::DispatchEndCounterEvent() {
    // Cleared before the call, so that a listener that starts a new countdown leaves it true.
    IsCounting = false;
    m_onEndCounterEvent.Invoke();
}

Engine::Routine TimerHandler::StartCounterAsync() {
    // One minute reports 59 down to 0 and then the end. With zero or negative minutes only the end
    // is reported.
    while (GetRemainingTimeInSeconds() > 0) {
        co_await Engine::Seconds(1);
        ++m_currentTimeCountInSeconds;
        m_onSecondUpdateEvent.Invoke(GetRemainingTimeInSeconds());
    }
    DispatchEndCounterEvent();
}

}  // namespace QY
