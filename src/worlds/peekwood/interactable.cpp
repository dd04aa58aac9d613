/*
 * Runs the reactions of a piece of scenery when it is touched, each switched on by its own flag.
 * Start caches the components, positions and patterns that the reactions use, and Action then goes
 * through the flags in a fixed order and starts each one that is set. The flags do not exclude one
 * another, so a single touch can set off several reactions. Sounds go out as events through
 * PlaySound and StopSound, both marked with the id made in Start. The index of the last random
 * sound is shared by PlayRandomSound, which replaces that sound, and OnDestroy, which stops it.
 */
#include "worlds/peekwood/interactable.h"

#include "engine/math/random.h"
#include "framework/content/addressables_manager.h"
#include "worlds/peekwood/game_manager_peekwood.h"
#include "worlds/peekwood/movement_script.h"
#include "worlds/peekwood/small_behaviours.h"
#include "worlds/peekwood/sound_players.h"

using namespace Engine;

namespace PEEKWOOD {

// Only settings are registered here. Working state, such as the cached components, the loaded
// patterns and the sound indices, is left out and filled in while the object runs.
void InteractablePKW::Describe(Type<InteractablePKW>& type) {
    type.Field("touchPosition", &InteractablePKW::touchPosition);
    type.Field("soundsName", &InteractablePKW::soundsName);
    type.Field("bounceEvent", &InteractablePKW::bounceEvent);
    type.Field("playSoundEvent", &InteractablePKW::playSoundEvent);
    type.Field("stopSoundEvent", &InteractablePKW::stopSoundEvent);
    type.Field("localSoundPlayer", &InteractablePKW::localSoundPlayer);
    type.Field("bouncer", &InteractablePKW::bouncer);
    type.Field("patrol", &InteractablePKW::patrol);
    type.Field("animation", &InteractablePKW::animation);
    type.Field("animationName", &InteractablePKW::animationName);
    type.Field("startAnimationName", &InteractablePKW::startAnimationName);
    type.Field("encre", &InteractablePKW::encre);
    type.Field("isAnimationthenSpawn", &InteractablePKW::isAnimationthenSpawn);
    type.Field("animationName1", &InteractablePKW::animationName1);
    type.Field("startAnimation1", &InteractablePKW::startAnimation1);
    type.Field("objToInstantiateAddress", &InteractablePKW::objToInstantiateAddress);
    type.Field("numberOfObjectToSpawn", &InteractablePKW::numberOfObjectToSpawn);
    type.Field("useCustomZPosition", &InteractablePKW::useCustomZPosition);
    type.Field("spawnObjectZPosition", &InteractablePKW::spawnObjectZPosition);
    type.Field("changePattern", &InteractablePKW::changePattern);
    type.Field("IsSVGPattern", &InteractablePKW::IsSVGPattern);
    type.Field("isSpritePattern", &InteractablePKW::isSpritePattern);
    type.Field("patternAddresses", &InteractablePKW::patternAddresses);
    type.Field("SkelatonPatterns", &InteractablePKW::SkelatonPatterns);
    type.Field("changeSoundsList", &InteractablePKW::changeSoundsList);
    type.Field("isDestrucion", &InteractablePKW::isDestrucion);
    type.Field("fxAddress", &InteractablePKW::fxAddress);
    type.Field("spawnPoint", &InteractablePKW::spawnPoint);
    type.Field("fxScale", &InteractablePKW::fxScale);
    type.Field("isDestrucionBubble", &InteractablePKW::isDestrucionBubble);
    type.Field("fx1Address", &InteractablePKW::fx1Address);
    type.Field("spawnPoint1", &InteractablePKW::spawnPoint1);
    type.Field("goAway", &InteractablePKW::goAway);
    type.Field("flyAway", &InteractablePKW::flyAway);
    type.Field("runAway", &InteractablePKW::runAway);
    type.Field("swimAway", &InteractablePKW::swimAway);
    type.Field("changePose", &InteractablePKW::changePose);
    type.Field("poses", &InteractablePKW::poses);
    type.Field("othersFlamingo", &InteractablePKW::othersFlamingo);
    type.Field("CocoFall", &InteractablePKW::CocoFall);
    type.Field("Coco", &InteractablePKW::Coco);
    type.Field("points", &InteractablePKW::points);
    type.Field("points2", &InteractablePKW::points2);
    type.Field("crocodile", &InteractablePKW::crocodile);
    type.Field("cocoFallSoundName", &InteractablePKW::cocoFallSoundName);
    type.Field("spawn", &InteractablePKW::spawn);
    type.Field("spawnObjectAddress", &InteractablePKW::spawnObjectAddress);
    type.Field("spawnFxAddress", &InteractablePKW::spawnFxAddress);
    type.Field("spawnerFXScale", &InteractablePKW::spawnerFXScale);
    type.Field("doorInteract", &InteractablePKW::doorInteract);
    type.Field("leftDoor", &InteractablePKW::leftDoor);
    type.Field("rightDoor", &InteractablePKW::rightDoor);
    type.Field("closed", &InteractablePKW::closed);
    type.Field("animalBehindTheDoor", &InteractablePKW::animalBehindTheDoor);
    type.Field("waterSplashFx", &InteractablePKW::waterSplashFx);
    type.Field("waterSplashPart1", &InteractablePKW::waterSplashPart1);
    type.Field("waterSplashPart2", &InteractablePKW::waterSplashPart2);
    type.Field("openDoorSoundName", &InteractablePKW::openDoorSoundName);
    type.Field("closeDoorSoundName", &InteractablePKW::closeDoorSoundName);
    type.Field("timeToClose", &InteractablePKW::timeToClose);
    type.Field("timeToOpen", &InteractablePKW::timeToOpen);
    type.Field("rotate", &InteractablePKW::rotate);
    type.Field("rotateOnself", &InteractablePKW::rotateOnself);
    type.Field("rotateToOthersense", &InteractablePKW::rotateToOthersense);
    type.Field("rotateStars", &InteractablePKW::rotateStars);
    type.Field("rotateJellyfish", &InteractablePKW::rotateJellyfish);
    type.Field("isJump", &InteractablePKW::isJump);
    type.Field("jumpPower", &InteractablePKW::jumpPower);
    type.Field("isInOneWheel", &InteractablePKW::isInOneWheel);
    type.Field("oneWheelRotatorParent", &InteractablePKW::oneWheelRotatorParent);
    type.Field("wheelRotationTarget", &InteractablePKW::wheelRotationTarget);
    type.Field("wheelRotationTimeUnit", &InteractablePKW::wheelRotationTimeUnit);
    type.Field("wheelOutEase", &InteractablePKW::wheelOutEase);
    type.Field("stop", &InteractablePKW::stop);
    type.Field("isIceRift", &InteractablePKW::isIceRift);
    type.Field("whale", &InteractablePKW::whale);
    type.Field("whalePoint", &InteractablePKW::whalePoint);
    type.Field("isIcePart", &InteractablePKW::isIcePart);
    type.Field("fxIceAddress", &InteractablePKW::fxIceAddress);
    type.Field("spawnPointIce", &InteractablePKW::spawnPointIce);
    type.Field("Ice1BrokeSVG", &InteractablePKW::Ice1BrokeSVG);
    type.Field("Ice2BrokeSVG", &InteractablePKW::Ice2BrokeSVG);
    type.Field("Ice3BrokeSVG", &InteractablePKW::Ice3BrokeSVG);
    type.Field("initIceSVG", &InteractablePKW::initIceSVG);
    type.Field("fxIceScale", &InteractablePKW::fxIceScale);
    type.Field("Chicken", &InteractablePKW::Chicken);
    type.Field("Eggs", &InteractablePKW::Eggs);
    type.Field("maxNumberOfEggs", &InteractablePKW::maxNumberOfEggs);
    type.Field("isBurriedInteraction", &InteractablePKW::isBurriedInteraction);
    type.Field("isBurried", &InteractablePKW::isBurried);
    type.Field("isFishFleeing", &InteractablePKW::isFishFleeing);
    type.Field("isOpenWindow", &InteractablePKW::isOpenWindow);
    type.Field("leftWindow", &InteractablePKW::leftWindow);
    type.Field("rightWindow", &InteractablePKW::rightWindow);
    type.Field("objectBehindTheWindow", &InteractablePKW::objectBehindTheWindow);
    type.Field("openWindowSoundName", &InteractablePKW::openWindowSoundName);
    type.Field("closeWindowSoundName", &InteractablePKW::closeWindowSoundName);
    type.Field("isShowFromTreeHole", &InteractablePKW::isShowFromTreeHole);
    type.Field("isShowFromHole", &InteractablePKW::isShowFromHole);
    type.Field("isFlipHat", &InteractablePKW::isFlipHat);
    type.Field("isIgloo", &InteractablePKW::isIgloo);
    type.Field("isMoveBackward", &InteractablePKW::isMoveBackward);
    type.Field("isPineTree", &InteractablePKW::isPineTree);
    type.Field("pineTree", &InteractablePKW::pineTree);
    type.Field("isHideEels", &InteractablePKW::isHideEels);
    type.Field("isTwinIt", &InteractablePKW::isTwinIt);
    type.Field("isTrash", &InteractablePKW::isTrash);
    type.Field("trashSceneObject", &InteractablePKW::trashSceneObject);
    type.Field("fxTrashAddress", &InteractablePKW::fxTrashAddress);
    type.Field("spawnPointTrash", &InteractablePKW::spawnPointTrash);
    type.Field("isBamboo", &InteractablePKW::isBamboo);
    type.Field("fxBambooAddress", &InteractablePKW::fxBambooAddress);
    type.Field("spawnPointBamboo", &InteractablePKW::spawnPointBamboo);
    type.Field("timeToWaitBeforeFadeOut", &InteractablePKW::timeToWaitBeforeFadeOut);
    type.Field("isSpawnParticle", &InteractablePKW::isSpawnParticle);
    type.Field("fx3Address", &InteractablePKW::fx3Address);
    type.Field("fxTransform", &InteractablePKW::fxTransform);
    type.Field("isPimseyFly", &InteractablePKW::isPimseyFly);
    type.Field("pimseyFlyTransforms", &InteractablePKW::pimseyFlyTransforms);
    type.Field("isBreakEgg", &InteractablePKW::isBreakEgg);
    type.Field("isWheelRotating", &InteractablePKW::isWheelRotating);
    type.Field("isSnowManDance", &InteractablePKW::isSnowManDance);
    type.Field("isMetroSpeedUp", &InteractablePKW::isMetroSpeedUp);
    type.Field("isOctopus", &InteractablePKW::isOctopus);
    type.Field("isUnflate", &InteractablePKW::isUnflate);
    type.Field("fx", &InteractablePKW::fx);
    type.Field("fx1", &InteractablePKW::fx1);
    type.Field("holeAnimal", &InteractablePKW::holeAnimal);
    type.Field("wavesAtCamera", &InteractablePKW::wavesAtCamera);
    type.Field("animalsAtCamera", &InteractablePKW::animalsAtCamera);
    type.Field("spawnObject", &InteractablePKW::spawnObject);
    type.Field("FX", &InteractablePKW::FX);
    type.Field("fxIce", &InteractablePKW::fxIce);
    type.Field("fxTrash", &InteractablePKW::fxTrash);
    type.Field("BambooPoint", &InteractablePKW::BambooPoint);
    type.Field("fxBamboo", &InteractablePKW::fxBamboo);
    type.Field("fx3", &InteractablePKW::fx3);
    type.Field("holeAnimalPosition1", &InteractablePKW::holeAnimalPosition1);
    type.Field("holeAnimalPosition2", &InteractablePKW::holeAnimalPosition2);
    type.Field("holeAnimation", &InteractablePKW::holeAnimation);
    type.Field("holeAnimalAnimationName", &InteractablePKW::holeAnimalAnimationName);
    type.Field("addedEndValue", &InteractablePKW::addedEndValue);
    type.Field("objToSpawn", &InteractablePKW::objToSpawn);
    type.Operation("Action", &InteractablePKW::Action);
    type.Operation("PlayRandomSound", &InteractablePKW::PlayRandomSound);
}
ENGINE_REGISTER(InteractablePKW);

Ref<Collider> InteractablePKW::collider2d() {
    // A failed lookup is not remembered: while the result is null, each call searches again, so a
    // collider added later is still found.
    if (!m_col2D) m_col2D = GetComponent<Collider>();
    return m_col2D;
}

// With isMetroSpeedUp the script is looked up on this object, otherwise through its children. The
// first script found is kept, so changing the flag afterwards has no effect. The result can be
// null, and the callers in Action test it before starting a routine on it.
Ref<MovementScriptPKW> InteractablePKW::Movement() {
    if (!movementScript) {
        movementScript =
            isMetroSpeedUp ? GetComponent<MovementScriptPKW>() : GetComponentInChildren<MovementScriptPKW>();
    }
    return movementScript;
}

void InteractablePKW::Start() {
    // The manager's variable replaces the one assigned to this object, but only if its load has
    // finished by now. Otherwise the assigned one, possibly empty, stays in place and Action asks
    // the manager again when it has to spawn.
    if (const Ref<GameManagerPeekwood> manager = GameManagerPeekwood::Instance(); manager && manager->TouchPosition)
        touchPosition = manager->TouchPosition;
    // Sent first in the play and stop events, so that a stop carries the same id as the play it
    // belongs to. It has to exist before the first sound is raised.
    m_currentId = QY::Modular::Identifier::New();
    // The four lookups may each find nothing, as not every object has every kind of renderer, so
    // their users have to test for null, as SetTweenIt does.
    tweenScale = GetComponentInChildren<TweenScalePKW>();
    svgRenderer = GetComponentInChildren<VectorRenderer>();
    spriteRenderer = GetComponentInChildren<SpriteRenderer>();
    skeletonAnimation = GetComponentInChildren<SkeletonAnimation>();
    if (encre) encre->SetActive(false);
    // Taken before any reaction has moved the object, so it holds the place where the object stood
    // at the start.
    startPosition = GetTransform().Position();
    // An empty entry becomes the origin instead of being dropped, so cocoFallPoints keeps the same
    // indices as points: A, empty, B gives three positions with the origin in the middle.
    if (CocoFall)
        for (const Ref<Transform>& point : points) cocoFallPoints.push_back(point ? point->Position() : Vec3(0));
    // Empty entries are skipped here, unlike in the list above, so later positions move up: A,
    // empty, B gives two positions, and an index no longer has to match pimseyFlyTransforms.
    if (isPimseyFly)
        for (const Ref<Transform>& point : pimseyFlyTransforms)
            if (point) pimseyFlyPoints.push_back(point->Position());
    // Both doors are needed; with one missing, none of the four door values is set. The x values
    // are world positions read before any touch, and both doors get the same travel of 1.4 units.
    if (doorInteract && leftDoor && rightDoor) {
        constexpr float kDoorTravel = 1.4f;
        tmpRightDoorX = rightDoor->GetTransform().Position().x;
        tmpLeftDoorX = leftDoor->GetTransform().Position().x;
        m_rightDistance = m_leftDistance = kDoorTravel;
    }
    // The loads begin at the start, not at the first touch, to give the patterns time to arrive
    // before ChangePattern is called.
    if (changePattern && !patternAddresses.empty()) LoadPatterns();
}

// Each address is loaded on its own, and its pattern is appended when it arrives. The loaded list
// therefore follows the order of arrival, not that of patternAddresses, and a failed load leaves
// no gap: for A, B, C with B failing and C arriving first, it holds C, A. Until all loads are done
// the list is shorter than the addresses, or empty, so an index must be checked against the loaded
// list.
void InteractablePKW::LoadPatterns() {
    // With neither flag set nothing is loaded. With both set, IsSVGPattern wins, here and in the
    // callback. The callback reads the flag when the load completes, so it must not change in
    // between.
    if (!IsSVGPattern && !isSpritePattern) return;
    for (const std::string& address : patternAddresses) {
        // Points to a string literal, so the failure callback can keep the bare pointer after this
        // method has returned.
        const auto kind = IsSVGPattern ? "SVG pattern " : "Sprite pattern ";
        QY::AddressablesManager::LoadAssetAsync<Sprite>(
            address,
            {this,
             [this](AssetRef<Sprite> pattern) {
                 (IsSVGPattern ? svgLoadedPatterns : spriteLoadedPatterns).push_back(std::move(pattern));
             }},
            {this, [kind](std::string failed) { Log::Error("{}{} could not be loaded", kind, failed); }});
    }
}

// Stops the last random sound, so that it does not go on after its object is gone. The index is
// negative until a sound has been picked, and it stays so when a local sound player does the
// playing. The upper bound is tested too, because the index is only valid for the list it was
// drawn from.
void InteractablePKW::OnDestroy() {
    if (!stopSoundEvent || soundsName.empty() || m_currentSoundIndex < 0 ||
        static_cast<size_t>(m_currentSoundIndex) >= soundsName.size())
        return;
    StopSound(soundsName[static_cast<size_t>(m_currentSoundIndex)]);
}

// A missing event or name makes this a silent no-op, so callers can pass optional names straight
// on. The id and the name lead the list in the same order as in StopSound.
void InteractablePKW::PlaySound(const AssetRef<QY::Modular::StringVariable>& name) {
    if (playSoundEvent && name) playSoundEvent->Raise({m_currentId, name->value(), false, true});
}

void InteractablePKW::StopSound(const AssetRef<QY::Modular::StringVariable>& name) {
    if (stopSoundEvent && name) stopSoundEvent->Raise({m_currentId, name->value()});
}

// The stop has to go first: sent after the play, it would carry the same id and name and so
// address the sound just started. Repeated touches thus restart the sound.
void InteractablePKW::Replay(const AssetRef<QY::Modular::StringVariable>& name) {
    StopSound(name);
    PlaySound(name);
}

void InteractablePKW::PlayRandomSound() {
    // A local player takes over completely: no events are raised and m_currentSoundIndex keeps its
    // value. Its previous sound is stopped first, as in the event path below.
    if (localSoundPlayer) {
        localSoundPlayer->StopRandomSound();
        localSoundPlayer->PlayRandomSound();
        return;
    }
    // Both events are required, even for the first sound, so that nothing is started that could
    // not be stopped later.
    if (!playSoundEvent || !stopSoundEvent || soundsName.empty()) return;
    // Must come before the new draw, because the index is the only record of which sound is
    // playing.
    if (m_currentSoundIndex != -1) StopSound(soundsName[static_cast<size_t>(m_currentSoundIndex)]);
    // The result is used as an index without another test, so the upper bound has to be exclusive:
    // three sounds must give 0, 1 or 2. The same sound can be drawn twice in a row.
    m_currentSoundIndex = Random::Range(0, static_cast<int>(soundsName.size()));
    PlaySound(soundsName[static_cast<size_t>(m_currentSoundIndex)]);
}

void InteractablePKW::SetTweenIt() {
    if (tweenScale) tweenScale->TweenIt = true;
}

// Goes through the flags one after another, without an else between them, so the order of the
// lines is the order in which combined reactions start. Reactions that take time are started as
// routines, the others are called directly. A new reaction needs its own flag and a line here, and
// if it brings its own sound, an exception in the first test as well.
void InteractablePKW::Action() {
    // Turns an unassigned name into an empty string, so the routines below receive plain text and
    // need no null test.
    const auto name = [](const AssetRef<QY::Modular::StringVariable>& text) {
        return text ? text->value() : std::string();
    };
    // These four are kept out of the general sound. CocoFall picks its sound further down, once it
    // is known whether something fell; the other three get no random sound from this method.
    if (!CocoFall && !isOpenWindow && !isIgloo && !isMetroSpeedUp) PlayRandomSound();
    if (stop && Movement()) StartRoutine(Movement()->StopMovement());
    if (animation) StartRoutine(AnimaIt(name(animationName), name(startAnimationName)));
    if (changePattern) {
        ChangePattern();
        if (!changeSoundsList.empty()) {
            // Plays the sounds in turn, in addition to the random sound above. The index is used
            // first and then advanced, so three sounds give 0, 1, 2, 0. The test for an empty list
            // also protects the modulo from dividing by zero.
            Replay(changeSoundsList[static_cast<size_t>(m_changeSoundIndex)]);
            m_changeSoundIndex = (m_changeSoundIndex + 1) % static_cast<int>(changeSoundsList.size());
        }
    }
    // A touch while isRunning is set leaves the pose alone, though the other reactions still take
    // place.
    if (changePose && !isRunning) ChangePose();
    if (CocoFall) {
        // The call both tries the fall and reports whether it happened. Only a real fall gets the
        // fall sound; otherwise the touch is answered with a random one, which the first test of
        // this method held back.
        if (MakeCocoFall())
            Replay(cocoFallSoundName);
        else
            PlayRandomSound();
    }
    if (isBamboo) StartRoutine(BreakBamboo());
    if (isIgloo) RotateIgloo();
    if (isDestrucion) StartRoutine(Destruction(fxAddress, fxScale, spawnPoint));
    if (goAway) GoAway();
    if (isPineTree) ClosePineTree();
    if (isTrash) StartRoutine(MoveToTrash());
    // The jump is carried out by the movement script, so an object without one ignores the flag.
    if (isJump && Movement()) StartRoutine(Movement()->Jump(addedEndValue, jumpPower));
    if (isInOneWheel) RockOneWheel();
    if (rotate) Rotate();
    if (spawn) {
        // Covers the case where the manager's variable had not finished loading when Start ran.
        // Once found it is kept, so later touches skip the lookup.
        if (!touchPosition) {
            if (const Ref<GameManagerPeekwood> manager = GameManagerPeekwood::Instance())
                touchPosition = manager->TouchPosition;
        }
        // The position is read now and handed over as a value, so the spawn belongs to this touch.
        // If the variable is still missing, only the spawn is left out and the reactions below go
        // on.
        if (touchPosition)
            StartRoutine(Spawner(name(spawnObjectAddress), name(spawnFxAddress), touchPosition->value()));
    }
    if (doorInteract) DoorInteract();
    if (isAnimationthenSpawn) StartRoutine(AnimateThenSpawnChild());
    if (isIceRift) BreakTheIce();
    if (isIcePart) BrokeIce();
    if (Chicken) LayingEggs();
    if (isOpenWindow) OpenWindow();
    if (isBurriedInteraction) BurryAndReveal();
    if (isFishFleeing) FishFleeing();
    if (isShowFromTreeHole) ShowFromTreeHole();
    if (isShowFromHole) ShowFromHole();
    if (isFlipHat) FlipHat();
    if (isMoveBackward) MoveBackward();
    if (isHideEels) HideEels();
    // Only sets a flag on the TweenScalePKW found in Start; without that component nothing
    // happens.
    if (isTwinIt) SetTweenIt();
    if (isDestrucionBubble) StartRoutine(BurstBubble());
    if (isSpawnParticle) StartRoutine(SpawnFX());
    if (isPimseyFly) PimseyFly();
    if (isBreakEgg) StartRoutine(BreakEgg());
    if (isWheelRotating) RotateWheel();
    if (isSnowManDance) PlaySnowmanDance();
    if (isMetroSpeedUp) MetroSpeedUP();
}

}  // namespace PEEKWOOD
