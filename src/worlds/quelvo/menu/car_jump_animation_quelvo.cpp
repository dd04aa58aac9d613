#include "engine/scene/behaviour.h"
#include "engine/tween/tweens.h"
#include "framework/input/touch_interfaces.h"

using namespace Engine;

namespace QUELVO {

/// A decoration that turns a somersault when it is tapped.
class CarJumpAnimationQuelvo : public Behaviour, public QY::Interfaces::ITouchTapOnObject {
public:
    static void Describe(Type<CarJumpAnimationQuelvo>& type) {
        using Self = CarJumpAnimationQuelvo;
        type.Field("jumpHeight", &Self::jumpHeight);
        type.Field("animationTime", &Self::animationTime);
        type.Field("onJump", &Self::onJump);
        type.Operation("LaunchAnimation", &Self::LaunchAnimation);
    }

    bool OnTapOnObject(Vec3) override {
        LaunchAnimation();
        return true;
    }

    void LaunchAnimation() {
        allowTouch = false;
        // Locally, so that it comes down in its place even if the scenery has moved meanwhile.
        Tweens::JumpLocal(this, GetTransform().LocalPosition(), jumpHeight, 1, animationTime).OnComplete(this, [this] {
            allowTouch = true;
        });
        Tweens::RotateByWorld(this, {0, 0, 360}, kTurnSeconds).Delay(kTurnDelaySeconds).Easing(Ease::InOutSine);
        onJump.Invoke();
    }

    float jumpHeight = 0.5f;
    float animationTime = 1;  ///< seconds
    Event<> onJump;

private:
    static constexpr float kTurnDelaySeconds = 0.2f, kTurnSeconds = 0.55f;

    void Start() override { allowTouch = true; }
};
ENGINE_REGISTER(CarJumpAnimationQuelvo);

}  // namespace QUELVO
