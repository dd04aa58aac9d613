#pragma once

#include "engine/core/callback.h"

namespace QY::Interfaces {

/// What the scenes manager needs of the splash.
class ISplashScreen {
public:
    virtual bool HasFinished() const = 0;
    virtual void AddOnFinishedListener(Engine::Callback<> listener) = 0;

protected:
    ~ISplashScreen() = default;
};

}  // namespace QY::Interfaces
