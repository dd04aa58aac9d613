#pragma once

/// A scene object that owns sounds. The sound manager loads each sound when it is first played, and so never asks.
class ISoundLoader {
public:
    virtual void LoadSounds() = 0;
    virtual void UnloadSounds() = 0;
    /// Whether its sounds are to outlast the scene.
    virtual bool KeepSounds() = 0;

protected:
    ~ISoundLoader() = default;
};
