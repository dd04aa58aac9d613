#pragma once

/// For components that could load their sounds ahead. Sounds load when they are first played, so none has to.
class ISoundLoader {
public:
    virtual void LoadSounds() {}
    virtual void UnloadSounds() {}
    /// Whether they should stay loaded across scenes.
    virtual bool KeepSounds() const { return false; }

protected:
    ~ISoundLoader() = default;
};
