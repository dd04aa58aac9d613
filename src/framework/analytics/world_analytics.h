#pragma once

#include "framework/core/app_codes.h"

/// What a world's manager tells the analytics of the world's visit, the same for every world.
namespace QY::WorldAnalytics {

using Constants::Apps::CurrentAppName;

/// The world is open: it becomes the local app, and its start is told.
void Opened(CurrentAppName app);
/// The child has left it for the hub.
void Left(CurrentAppName app);
/// The app went to the background; nothing is told when it comes back.
void Paused(CurrentAppName app, bool paused);
/// The app is ending.
void Killed(CurrentAppName app);

}  // namespace QY::WorldAnalytics
