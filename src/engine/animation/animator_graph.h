#pragma once

#include <optional>

#include "engine/animation/clip.h"
#include "engine/render/sprite.h"

namespace Engine {

/// A small state machine of clips, as data: what an `AnimatorController` holds, and what can be read without making
/// one.
class AnimatorGraph {
public:
    struct Parameter {
        std::string name;
        float initial = 0;       ///< a bool is 0 or 1
        bool isTrigger = false;  ///< stays set until a transition uses it
    };

    struct Condition {
        int parameter = 0;
        bool above = true;
        float threshold = 0;
    };

    struct Transition {
        std::vector<Condition> conditions;  ///< all must hold
        bool atEnd = false;                 ///< waits for the end of a pass
        int state = 0;
    };

    struct State {
        bool loop = true;
        float speed = 1;
        std::optional<int> speedParameter;
        float mix = 0;  ///< seconds in which it takes over
        std::vector<Transition> transitions;
    };

    void Read(const Value& from, ReadContext& context);

    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;
    std::vector<std::string> StateNames() const;
    std::vector<std::string> ParameterNames() const;

    std::vector<Parameter> parameters;
    std::vector<State> states;  ///< it starts in the first
    std::vector<Clip> clips;    ///< in step with `states`
    std::vector<Transition> fromAnyState;
    std::vector<std::string> paths;  ///< the clips' targets, from the animator's object
    /// The "sprite" switches hold numbers in this list.
    std::vector<AssetRef<Sprite>> sprites;

private:
    void ReadParameters(const Value& from, ReadContext& context);
    void ReadClips(const Value& from, ReadContext& context);
    State ReadState(const Value& from, State state, ReadContext& context) const;
    std::vector<Transition> ReadTransitions(const Value& from, ReadContext& context) const;
    void ReadCondition(const std::string& text, const Value& where, Transition& to, ReadContext& context) const;
    int RequireState(const Value& name, ReadContext& context) const;
    std::optional<int> RequireParameter(std::string_view name, const Value& where, ReadContext& context) const;
};

}  // namespace Engine
