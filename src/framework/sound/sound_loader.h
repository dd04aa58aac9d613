#pragma once

/// A scene object that owns sounds. The sound manager reads ahead what each scene can play, and so never asks.
class ISoundLoader {
public:
    virtual void LoadSounds() {}
    virtual void UnloadSounds() {}
    /// Whether its sounds are to outlast the scene.
    virtual bool KeepSounds() { return false; }

protected:
    ~ISoundLoader() = default;
};
