#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

/// Orders its children by height. That decides what is in front on a canvas; in the world it takes `sortZPos`.
class SortChildrenByYPosition : public Engine::Behaviour {
public:
    static void Describe(Engine::Type<SortChildrenByYPosition>& type);

    void Sort() { Sort(topToBottom); }
    void Sort(bool highestFirst);

    bool sortOnStart = false;
    bool topToBottom = true;
    bool sortZPos = false;  ///< also puts the lower ones nearer

private:
    void Start() override;
    void StepDepths(float step);

    std::vector<Engine::Ref<Engine::Transform>>
        m_children;  ///< kept, so that equal heights do not swap at each sorting
};
