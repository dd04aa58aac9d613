/*
 * Keeps the scene names, the kinds of findable things and the animation names in one place, so
 * that code and data spell them alike. A type's name is its enumerator's own spelling, so renaming
 * an enumerator changes what NameOf returns.
 */
#pragma once

#include <array>
#include <span>
#include <string>

/// The names that the seek-and-find world's scenes, animals and rigs share.
namespace PEEKWOOD::Constants {

namespace ScenesNames {
inline constexpr char SelectionMenu[] = "PKW_SelectionMenu";
inline constexpr char TitleScreen[] = "PKW_TitleScreen";
}  // namespace ScenesNames

/// What a findable thing is. Two animals match when their types' names are equal.
enum class ObjectType {
    // The values run from 0 without a gap (ANT is 0, ANTELOPE 1, ANT_FARMER 2), and they must,
    // because NameOf uses them as indexes into the names. Inserting a type shifts the values of
    // all that follow.
    ANT,
    ANTELOPE,
    ANT_FARMER,
    ANT_FIREMAN,
    ANT_HEADCHEF,
    ANT_NURSE,
    ANT_PAINTER,
    ANT_POLICEMAN,
    ANT_SAILOR,
    ANT_WORKER,
    BABOON,
    BAT,
    BEAR,
    BEAVER,
    BIRD,
    BLACK_CAT,
    BLACK_SCORPION,
    BLUE_BIRD,
    BLUE_OWL,
    BROWN_BEAR,
    BROWN_CAT,
    BROWN_RABBIT,
    BUBBLE_FISH,
    BUTTERFLY,
    CAMEL,
    CAT,
    CATERPILLAR,
    CHICKEN,
    CLOWN_FISH,
    COW,
    CRAB,
    CROCODILE,
    DEER,
    DESERT,
    DOG,
    DONKEY,
    DRAGON,
    DUCK,
    DULL_ORANGE_FISH,
    EAGLE,
    EELS,
    FIREFLY,
    FISH,
    FLAMINGO,
    FLOUNDER_FISH,
    FOX,
    GOAT,
    GREEN_FISH,
    GREEN_SNAKE,
    GREY_MONKEY,
    HEDGEHOG,
    HORSE,
    JELLYFISH,
    LADYBUG,
    LEMUR,
    LEOPARD,
    LION,
    LIZARD,
    LONG_ORANGE_FISH,
    MAGNIFIER_GLASS,
    MANTIS,
    MONKEY,
    MOSQUITO,
    MOUSE,
    OCTOPUS,
    ORANGE_SHRIMP,
    ORCA,
    OWL,
    PANDA,
    PANTHERE,
    PARROT,
    PENGUIN,
    PIG,
    PIGEON,
    PINK_BLUE_FISH,
    POODLE,
    RABBIT,
    RAT,
    RAY,
    RED_BIRD,
    RED_DRAGON,
    RED_FISH,
    RED_SNAKE,
    ROOSTER,
    SCORPION,
    SEAL,
    SEALION,
    SHARK,
    SHEEP,
    SHELL,
    SHORT_ORANGE_FISH,
    SHRIMP,
    SNAIL,
    SNAKE,
    SPIDER,
    SQUIRREL,
    TAPIR,
    TIGER,
    TOUCAN,
    TURTLE,
    UNDERSEA_ROCK,
    WHALE,
    WHITE_BEAR,
    WHITE_CAT,
    WHITE_LEOPARD,
    WHITE_RABBIT,
    WOLF,
    WORM,
    YELLOW_DUCK,
    YELLOW_LIZARD,
    YELLOW_OCTOPUS,
    YELLOW_PURPLE_FISH,
    ZEBRA,
};
// Counts from the last enumerator, so a type added after ZEBRA has to take its place here.
inline constexpr int kObjectTypeCount = static_cast<int>(ObjectType::ZEBRA) + 1;

/// The types' names, in the order of their values.
std::span<const std::string> ObjectTypeAsString();
inline std::span<const std::string> GetSearchModelType() { return ObjectTypeAsString(); }
// The type must be one of the enumerators, as its value is used as an index without a check. The
// reference stays valid, since the names are never rebuilt.
const std::string& NameOf(ObjectType type);

/// The animations that every animal's rig has.
namespace AnimationName {
inline constexpr char WALK[] = "Walk";
inline constexpr char ACTION[] = "Action";
inline constexpr char IDLE[] = "Idle";
// The size is written out, so a fourth animation needs it raised too.
inline constexpr std::array<const char*, 3> animations = {WALK, ACTION, IDLE};
inline std::span<const char* const> GetAnimationsName() { return animations; }
}  // namespace AnimationName

}  // namespace PEEKWOOD::Constants
