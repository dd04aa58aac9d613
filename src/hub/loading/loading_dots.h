#pragma once

#include "engine/text/text.h"

namespace KV {

/// Counts up to three dots behind a text, and starts again.
class LoadingDots {
public:
    void Advance(float seconds, Engine::Text& text);

private:
    int m_numberOfLoadingPoints = 0;
    float m_changeLoadingPointsTime = 0;  ///< seconds
};

}  // namespace KV
