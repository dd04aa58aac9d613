#pragma once

#include <map>

#include "pack/step.h"
#include "pack/steps/pictures/svg_sheet.h"

namespace Pack {

/// A rig's file with its drawing and all that it inherits.
struct RigSource {
    struct Parent {
        Engine::Value name;
        bool inherited = false;  ///< and so may name parts that this drawing lacks
    };

    static RigSource Read(Job& job);

    /// The file keys this animation itself, and does not only inherit it.
    bool Keys(std::string_view animation) const;

    std::string artKey;
    SvgSheet art;  ///< empty for a rig that only lends its animations
    std::map<std::string, Parent> parents;
    /// As `Engine::Rig::Read` takes them, the inherited ones first.
    Engine::Value animations = Engine::Value::List();
};

}  // namespace Pack
