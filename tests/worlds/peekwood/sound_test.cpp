#include "engine/assets/assets.h"
#include "framework/content/addressables_manager.h"
#include "framework/core/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "support/engine_test.h"
#include "worlds/peekwood/sound_controller_peekwood.h"
#include "worlds/peekwood/sound_players.h"

using namespace Engine;
using namespace PEEKWOOD;
using QY::Modular::GameEventParameterizable;
using QY::Modular::Identifier;

namespace {

class PeekwoodSoundTest : public EngineTest {
protected:
    PeekwoodSoundTest() {
        Assets::MountFixture("sounds");
        QY::GameManager::SetLocalApp("Test");
        QY::AddressablesManager::Init();
        QY::SoundManager::Init();
        Step(5);
        controller = Add<SoundControllerPeekwood>("SoundController");
    }

    AssetRef<QY::Modular::StringVariable> Name(std::string value) {
        auto name = MakeAsset<QY::Modular::StringVariable>();
        name->SetRuntimeValue(std::move(value));
        return name;
    }

    Ref<SoundControllerPeekwood> controller;
};

// An object's sounds are recorded by who asked, so that its stop request stops whatever it has playing, and only that.
TEST_F(PeekwoodSoundTest, AStopRequestStopsWhatThatObjectHasPlaying) {
    const Identifier cow = Identifier::New(), pig = Identifier::New();
    controller->PlaySoundFromEvent(cow, "hum", false, false);
    controller->PlaySoundFromEvent(cow, "SFX/long_beep", false, false);  // plays, but the first stays the one recorded
    controller->PlaySoundFromEvent(pig, "hum", false, false);
    ASSERT_EQ(controller->Records().size(), 2u);
    const SoundRef cows = controller->Records()[0].smSound, pigs = controller->Records()[1].smSound;
    const auto playing = [](const SoundRef& sound) {
        return sound->IsValid && sound->Source && sound->Source->IsPlaying();
    };
    for (int frame = 0; frame < 10 && !(playing(cows) && playing(pigs)); ++frame) Step();  // they load one by one
    ASSERT_TRUE(playing(cows));
    ASSERT_TRUE(playing(pigs));
    for (const SoundRef& sound : {cows, pigs}) sound->SetLooped(true);  // so that only a stop ends them
    controller->StopSoundFromEvent(cow, "some other name");
    ASSERT_EQ(controller->Records().size(), 1u);
    EXPECT_EQ(controller->Records()[0].guid, pig);
    Wait(1.5f);
    EXPECT_FALSE(playing(cows));
    EXPECT_TRUE(playing(pigs));

    // The sound manager refuses a seventh of one sound at once: that is reported and not recorded.
    for (int i = 0; i < 7; ++i) controller->PlaySoundFromEvent(Identifier::New(), "short_beep", false, false);
    ExpectErrors({"sound short_beep not played"});
    EXPECT_EQ(controller->Records().size(), 7u);
}

// A player asks to stop its last sound before each new one, so at most one of its sounds is on record.
TEST_F(PeekwoodSoundTest, APlayerKeepsOneSoundOnRecord) {
    const auto play = MakeAsset<GameEventParameterizable>();
    const auto stop = MakeAsset<GameEventParameterizable>();
    const Ref<SceneObject> listeners = SceneObject::Create("Listeners");
    const auto onPlay = listeners->AddComponent<QY::Modular::PlaySoundEventPeekwoodListener>();
    const auto onStop = listeners->AddComponent<StopSoundEventPeekwoodListener>();
    onPlay->Event = play;
    onStop->Event = stop;
    onPlay->Register();
    onStop->Register();
    onPlay->Response.Add(controller.Get(), &SoundControllerPeekwood::PlaySoundFromEvent);
    onStop->Response.Add(controller.Get(), &SoundControllerPeekwood::StopSoundFromEvent);

    const Ref<SceneObject> object = SceneObject::Create("Cow");
    object->SetActive(false);
    const auto player = object->AddComponent<SoundPlayerPKW>();
    player->playSoundEvent = play;
    player->stopSoundEvent = stop;
    player->soundsName = {Name("long_beep"), Name("hum")};
    object->SetActive(true);

    player->PlaySound();
    player->PlaySound();
    ASSERT_EQ(controller->Records().size(), 1u);
    EXPECT_EQ(controller->Records()[0].guid, player->Id());
    // Before any random play the index is unset: nothing is stopped, and only the first is recorded.
    player->PlaySoundAtIndex(1);
    EXPECT_EQ(controller->Records().size(), 1u);
    player->StopSound(1);
    EXPECT_TRUE(controller->Records().empty());
    EXPECT_FALSE(player->IsSoundPlayable(2));
}

}  // namespace
