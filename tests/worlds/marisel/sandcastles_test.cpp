/*
 * Plays the sandcastle minigame on a scene built from text: decoration pieces are dragged from
 * slots on the right onto the outlines of a castle, while decoys fill the slots left over. The
 * fixture spawns the scene, waits until the first outline is ready to play, and then feeds touches
 * straight to the controller. Results are read from the transforms, the decorator and the logged
 * errors. The last two tests leave the castle scene out and try the peeking shark and the clip
 * height on objects of their own.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "worlds/marisel/minigames/sandcastles/decoration_element.h"
#include "worlds/marisel/minigames/sandcastles/minigame_sandcastles_controller.h"
#include "worlds/marisel/minigames/sandcastles/sand_castle_shader_controller.h"
#include "worlds/marisel/minigames/sandcastles/sandcastle_decorator.h"
#include "worlds/marisel/minigames/sandcastles/shark_detail_sandcastles_minigame.h"

using namespace Engine;

namespace WX {
namespace {

/// A castle already in the scene with two outlines, a flag (kind 1) low and a shell (kind 2) high, three slots on the
/// right, and decoys of the kinds given.
std::string Game(const std::string& decoyKinds, int pieces = 2) {
    std::string decoys, decoyPaths;
    int n = 0;
    // Each character is written out as the id of one decoy, so "1123" makes four decoys with the
    // ids 1, 1, 2 and 3.
    for (const char kind : decoyKinds) {
        ++n;
        decoys += "      - {name: Decoy" + std::to_string(n) +
                  ", components: {SpriteRenderer: {}, CircleCollider: {radius: 1}, WX.DecorationElement: {id: " + kind +
                  "}}}\n";
        // The paths start from the Controller object, hence the step up before Decoys. The comma
        // goes before all but the first.
        decoyPaths += std::string(n > 1 ? ", " : "") + "../Decoys/Decoy" + std::to_string(n);
    }
    std::string pieceList;
    // Pieces are numbered from 1 in the order of the outlines: piece 1 belongs to Flag and piece 2
    // to Shell. With a single piece, Shell has no partner.
    for (int i = 1; i <= pieces; ++i) {
        pieceList += "          - {name: Piece" + std::to_string(i) +
                     ", components: {SpriteRenderer: {}, CircleCollider: {radius: 1}, WX.DecorationElement: {id: " +
                     std::to_string(i) + "}}}\n";
    }
    // The indentation is part of the data. The decoy lines built above start with six spaces and
    // the piece lines with ten, to land under the right children lists.
    return R"(
name: Game
children:
  - name: Slots
    children:
      - {name: Slot1, position: [8, 4]}
      - {name: Slot2, position: [8, 0]}
      - {name: Slot3, position: [8, -4]}
  - name: Decoys
    children:
)" + decoys +
           R"(
  - name: Castle
    components: {WX.SandcastleDecorator: {m_tweenParent: Body, m_silhouettesParent: Body/Outlines, m_decorsParent: Pieces}}
    children:
      - name: Body
        children:
          - name: Outlines
            children:
              - {name: Flag, position: [-3, 0], scale: 1.2, components: {SpriteRenderer: {}}}
              - {name: Shell, position: [-3, 4], components: {SpriteRenderer: {}}}
      - name: Pieces
        children:
)" + pieceList +
           R"(
  - name: Controller
    components:
      WX.MinigameSandcastlesController:
        sandcastlesFromResources: [Castle]
        positions: [../Slots/Slot1, ../Slots/Slot2, ../Slots/Slot3]
        randomObjects: [)" +
           decoyPaths + R"(]
        m_currentSandcastle: ../Castle
        tutorialGroup: ../Hint
        tutorialFinger: ../Hint
  - {name: Hint, components: {SpriteRenderer: {}}}
)";
}

class SandcastlesTest : public EngineTest {
protected:
    void Open(const std::string& decoyKinds, int pieces = 2) {
        game = Spawn(Game(decoyKinds, pieces));
        controller = game->FindChild("Controller")->GetComponent<MinigameSandcastlesController>();
        castle = game->FindChild("Castle")->GetComponent<SandcastleDecorator>();
        Wait(3 + 0.15f + 1.6f);  // risen, and every piece of the first outline in its slot
    }

    // Looked up through the whole scene by the end of its path, because the Pieces object is hung
    // under the castle's Body when the castle sinks. A path from Castle down to Pieces would stop
    // matching then.
    Ref<Transform> Piece(int i) const { return SceneObject::Find("Pieces/Piece" + std::to_string(i))->GetTransform(); }
    Ref<Transform> Decoy(int i) const { return game->FindChild("Decoys/Decoy" + std::to_string(i)); }
    Ref<Transform> Outline(const std::string& name) const { return game->FindChild("Castle/Body/Outlines/" + name); }

    /// Takes what is at `from`, pulls it to `to` and, unless it snapped in on the way, lets go there.
    void Drag(Vec3 from, Vec3 to) {
        controller->OnTouchBegan(from);
        // Ten equal moves with a frame after each: a pull over 10 units goes 1 unit a frame, so
        // the controller can react on the way. The closing touch is sent even if the piece has
        // already left the finger.
        for (int step = 1; step <= 10; ++step) {
            controller->OnTouchUpdated(from + (to - from) * (static_cast<float>(step) / 10));
            Step();
        }
        controller->OnTouchEnded(to, 0, 0);
    }

    /// The decoys standing in a slot now.
    std::vector<Ref<DecorationElement>> Offered() const {
        std::vector<Ref<DecorationElement>> offered;
        for (int i = 1; i <= static_cast<int>(controller->randomObjects.size()); ++i) {
            // The slots stand at x = 8, so a decoy at 20 or beyond counts as out of play. The
            // result follows the decoys' numbers, not the order of the slots.
            if (Decoy(i)->Position().x < 20) offered.push_back(Decoy(i)->GetComponent<DecorationElement>());
        }
        return offered;
    }

    Ref<SceneObject> game;
    Ref<MinigameSandcastlesController> controller;
    Ref<SandcastleDecorator> castle;
};

TEST_F(SandcastlesTest, TheDecoysBesideAnOutlineAreOfOtherKindsAndFillTheOtherSlots) {
    // Decoys 1 and 2 share the flag's id and drop out. Decoys 3 and 4, with ids 2 and 3, take the
    // two slots that the fitting piece leaves.
    Open("1123");
    const auto offered = Offered();
    ASSERT_EQ(offered.size(), 2u);
    for (const auto& decoy : offered) EXPECT_NE(decoy->id, 1) << "never of the fitting piece's kind";
    EXPECT_NE(offered[0]->indexPosition, offered[1]->indexPosition);
    EXPECT_NE(offered[0]->indexPosition, Piece(1)->GetComponent<DecorationElement>()->indexPosition);
    EXPECT_TRUE(Outline("Flag")->Owner().ActiveSelf());
    EXPECT_FALSE(Outline("Shell")->Owner().ActiveSelf()) << "one outline at a time";
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(SandcastlesTest, WithTooFewDecoysOfOtherKindsASlotStaysEmpty) {
    Open("12");  // only one decoy may stand beside the flag
    EXPECT_EQ(Offered().size(), 1u);
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(SandcastlesTest, ADecoyOnTheOutlineAndTheFittingPieceLetGoElsewhereGoBackToTheirSlots) {
    // None of these decoys has id 1, so any of the three may be offered, and whichever comes first
    // is a wrong piece for the flag.
    Open("234");
    const auto decoy = Offered().front();
    const Vec3 slot = decoy->GetTransform().Position();
    Drag(slot, Outline("Flag")->Position());
    EXPECT_FALSE(castle->GetSelectedDecoration()) << "sent back as soon as it reached the outline";
    Wait(0.8f);
    EXPECT_EQ(decoy->GetTransform().Position(), slot);
    EXPECT_TRUE(decoy->GetComponent<Collider>()->Enabled());

    // The second half takes the right piece but lets go of it away from the outline. It has to
    // travel home just as the decoy did, without filling the block.
    const Vec3 home = Piece(1)->Position();
    Drag(home, Vec3(0, -6, 0));
    Wait(0.8f);
    EXPECT_EQ(Piece(1)->Position(), home);
    EXPECT_TRUE(Outline("Flag")->Owner().ActiveSelf()) << "the outline still waits";
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(SandcastlesTest, EachFittingPieceSnapsInAtItsOutlinesSizeAndTheLastSinksTheCastle) {
    Open("345");
    Drag(Piece(1)->Position(), Outline("Flag")->Position());
    // Short enough that the piece is still travelling into the outline when the next touch
    // arrives.
    Wait(0.2f);
    controller->OnTouchBegan(Offered().front()->GetTransform().Position());
    EXPECT_FALSE(castle->GetSelectedDecoration()) << "no grabbing while a piece snaps in";
    Wait(0.8f);
    EXPECT_EQ(Piece(1)->Position(), Outline("Flag")->Position());
    EXPECT_EQ(Piece(1)->LocalScale(), Vec3(1.2f)) << "the outline's size, not its own";
    EXPECT_FALSE(Outline("Flag")->Owner().ActiveSelf());
    // The index counts from 0, so 1 means that the flag is done and the shell is the current
    // block.
    EXPECT_EQ(castle->CurrentBlockIndex(), 1);
    EXPECT_TRUE(Piece(2)->Owner().ActiveSelf());

    // The next drag starts from wherever piece 2 is at that moment, so the piece needs time to
    // reach its slot first.
    Wait(2);
    Drag(Piece(2)->Position(), Outline("Shell")->Position());
    Wait(1);
    EXPECT_FALSE(castle->HasBlockLeft());
    EXPECT_EQ(Piece(2)->Parent()->Parent(), game->FindChild("Castle/Body")) << "the pieces sink with the castle";
    EXPECT_EQ(TakeErrors(), "");
    Wait(5);
    EXPECT_FALSE(castle) << "gone once it has sunk";
    ExpectErrors({"missing reference to QY.GameManager"});  // the next castle is loaded by address, which needs the app
}

TEST_F(SandcastlesTest, ACastleWithFewerPiecesThanOutlinesSaysSoAndPlaysThoseItHas) {
    // Two outlines but one piece: the game is played with one block, so filling the flag leaves
    // nothing to do.
    Open("345", 1);
    ExpectErrors({"mismatch in silhouettes and decoration objects length"});
    Wait(1);
    Drag(Piece(1)->Position(), Outline("Flag")->Position());
    Wait(1.2f);
    EXPECT_FALSE(castle->HasBlockLeft()) << "one block, and it is filled";
}

TEST_F(SandcastlesTest, TheHandLeadsFromTheFittingPieceToItsOutlineAndWaitsWhileAPieceIsHeld) {
    Open("345");  // idle since the castle came
    const auto hand = game->FindChild("Hint");
    ASSERT_TRUE(hand->Owner().ActiveSelf());
    // By now the hand has covered more than half of the way, which is what the comparison of the
    // two distances shows.
    Wait(1.5f);
    EXPECT_LT(Distance(hand->Position(), Outline("Flag")->Position()), Distance(hand->Position(), Piece(1)->Position()))
        << "on its way to the outline";

    const Vec3 slot = Offered().front()->GetTransform().Position();
    controller->OnTouchBegan(slot);
    EXPECT_FALSE(hand->Owner().ActiveSelf());
    // Longer than the 3.1 s after which the hand is back once the touch has ended, so it is the
    // held piece that keeps it hidden, not too short a wait.
    Wait(4);
    EXPECT_FALSE(hand->Owner().ActiveSelf()) << "not while a piece is held";
    controller->OnTouchEnded(slot, 0, 0);
    Wait(3.1f);
    EXPECT_TRUE(hand->Owner().ActiveSelf());
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(SandcastlesTest, TheSharkPeeksOnceATapAndLetsTheTouchGoOn) {
    const auto shark = Add<SharkDetailSandcastlesMinigame>("Shark");
    shark->upPosition = 1.5f;
    Step();
    EXPECT_TRUE(shark->OnTapOnObject(Vec3(0)));
    Wait(0.7f);
    EXPECT_NEAR(shark->GetTransform().LocalPosition().y, 1.5f, 0.01f);
    // This tap comes 0.7 s after the first and must not restart or lengthen the peek: the shark is
    // moving down at 1.2 s and home again at 1.6 s, counted from the first tap.
    EXPECT_TRUE(shark->OnTapOnObject(Vec3(0))) << "up already: the tap only goes on";
    Wait(0.5f);
    EXPECT_TRUE(shark->IsMoving()) << "on its way down a second after the first tap";
    Wait(0.4f);
    EXPECT_EQ(shark->GetTransform().LocalPosition(), Vec3(0));
    EXPECT_FALSE(shark->IsMoving());
}

TEST_F(SandcastlesTest, TheClipHeightRisesOnEveryRendererOfTheCastle) {
    const auto body = Add<SpriteRenderer>("Body"), flag = Add<SpriteRenderer>("Flag");
    const auto clip = body->AddComponent<SandCastleShaderController>();
    // The empty entry stands for an unassigned reference in the list. It has to be passed over,
    // and the flag behind it must still be served.
    clip->secondaryRenderers = {nullptr, flag};
    Step();
    bool done = false;
    // The callback writes to a local variable, which is fine because the animation ends within the
    // 1.6 s waited here, before the test returns.
    clip->AnimateCastle(1, 0.5f, [&done] { done = true; });
    Wait(1);
    EXPECT_NEAR(body->properties.GetFloat("_YClip"), 0.5f, 0.05f);
    // Compared exactly, as both renderers are to get the same value in the same frame.
    EXPECT_EQ(flag->properties.GetFloat("_YClip"), body->properties.GetFloat("_YClip"));
    Wait(0.6f);
    EXPECT_EQ(body->properties.GetFloat("_YClip"), 1);
    EXPECT_TRUE(done);

    // This object has no sprite renderer, which is reported as an error when it starts.
    const auto bare = Add<SandCastleShaderController>("Bare");
    bare->yCastleAmount = 0.3f;
    Step();
    ExpectErrors({"No sprite renderer found for sandcastle"});
}

}  // namespace
}  // namespace WX
