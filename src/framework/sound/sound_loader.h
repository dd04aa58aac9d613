#pragma once

/// A scene object that owns sounds. The sound manager loads each sound when it is first played, and so never asks.
class ISoundLoader {
public:
    virtual void LoadSounds() {}
    virtual void UnloadSounds() {}
    /// Whether its sounds are to outlast the scene.
    virtual bool KeepSounds() { return false; }

protected:
    ~ISoundLoader() = default;
};
