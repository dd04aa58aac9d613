/*
 * Frame time adds up until a step is due, and a step rewrites the full stops at the end of the
 * text.
 */
#include "hub/loading/loading_dots.h"

namespace KV {
namespace {

constexpr int kMaxDots = 3;
constexpr float kDotSeconds = 0.45f;
constexpr float kLastDotExtraSeconds = 0.33f;

}  // namespace

void LoadingDots::Advance(float seconds, Engine::Text& text) {
    m_changeLoadingPointsTime += seconds;
    if (m_changeLoadingPointsTime <= kDotSeconds) return;
    m_numberOfLoadingPoints = (m_numberOfLoadingPoints + 1) % (kMaxDots + 1);
    // Starting below zero holds the third dot for 0.33 + 0.45 = 0.78 seconds.
    m_changeLoadingPointsTime = m_numberOfLoadingPoints == kMaxDots ? -kLastDotExtraSeconds : 0;

    std::string words = text.GetText();
    // A text of nothing but dots is emptied: npos + 1 is 0.
    words.erase(words.find_last_not_of('.') + 1);
    text.SetText(words.append(size_t(m_numberOfLoadingPoints), '.'));
}

}  // namespace KV
