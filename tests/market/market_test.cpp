// The market on its real scene.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/fixture.h"
#include "game/cosmetics.h"
#include "market/Market_Script.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

using test::TestGame;

// Loads the real market scene for one cosmetic, taps cards and Next, and checks what follows in
// item positions, group counts, trace lines and the route. Tests come in through open(), except
// the one about the first picture, which loads the scene itself so as to look before a frame has
// run. Item flights and the arrival of Next take game time, so a test must run frames between a
// tap and the state it checks.
class Market : public ::testing::Test {
  protected:
    // The choice has to be in GameManager before the load, because the scene is set up for it.
    // script belongs to the loaded scene and is fetched again on each call, as one test opens the
    // scene once per cosmetic.
    void open(const char* cosmetic) {
        test::reset_game_state();
        GameManager::Instance().object_name = cosmetic;
        GameManager::Instance().scene_name = "market";
        game->load_scene_now("Market_Scene");
        game.frame();
        script = &game->get_behaviour<Market_Script>();
        game.run(1);
    }
    void tap_card(SceneObject* card) { game.tap_object(card->name()); }
    Market_Script::Group& group(const char* cosmetic) {
        // The groups stand in the order of the cosmetics table, so the distance from the table's
        // first entry to the found one is the group's index: the third entry gives 2. The name has
        // to be one in the table.
        return script->groups[static_cast<std::size_t>(find_cosmetic(cosmetic) - cosmetics().data())];
    }
    // The closing quote of the name is left off, so "Win_Sound" also counts objects whose names go
    // on after it.
    int sounds(const char* prefix) { return game.count_traced(std::string("\"obj\":\"") + prefix); }
    TestGame game;
    Market_Script* script = nullptr;
};

TEST_F(Market, ShowsOnlyTheChosenGroup) {
    open("mascara");
    for (const Cosmetic& c : cosmetics())
        EXPECT_EQ(group(c.name).objects->active(), c.name == std::string("mascara")) << c.name;
    EXPECT_FLOAT_EQ(game->get("Cart").local_position().y, -2.24f);
}

TEST_F(Market, EachTapTakesOneItemIntoTheCart) {
    open("blushon");
    SceneObject* card = nullptr;
    // Two items are needed so that the card still holds one after the tap.
    for (SceneObject* c : group("blushon").things)
        if (c->child_count() >= 2) card = c;
    ASSERT_NE(card, nullptr) << "a blush-on card holds two items";
    int items = card->child_count();
    // Taken before the tap, which detaches the item and makes child(0) another one.
    SceneObject& first = card->child(0);
    tap_card(card);
    EXPECT_EQ(card->child_count(), items - 1);
    EXPECT_EQ(first.parent(), nullptr);
    EXPECT_TRUE(first.sprite->enabled);
    game.run(0.6);
    EXPECT_FLOAT_EQ(first.local_position().y, -2.24f);
    EXPECT_EQ(group("blushon").count, 1);
    EXPECT_EQ(sounds("Win_Sound"), 1);
}

TEST_F(Market, AnEmptiedCardOnlyPlaysAButtonSound) {
    open("lipstick");
    SceneObject* card = group("lipstick").things.front();
    while (card->child_count() > 0) {
        tap_card(card);
        game.run(0.7);
    }
    int count = group("lipstick").count;
    int buttons = sounds("Button_Sound");
    tap_card(card);
    game.run(0.7);
    EXPECT_EQ(sounds("Button_Sound"), buttons + 1);
    EXPECT_EQ(group("lipstick").count, count);
}

TEST_F(Market, TheSeventhBlushOnItemBringsNextAndTheSixthDoesNot) {
    open("blushon");
    std::vector<SceneObject*> taps;
    // A card is listed once for each item it holds, so the taps below never fall on an emptied
    // card.
    for (SceneObject* c : group("blushon").things)
        for (int i = 0; i < c->child_count(); ++i) taps.push_back(c);
    ASSERT_GE(taps.size(), 7u);
    Vec3 home = game->get("Next").local_position();
    // Several cards in quick succession: each lands 0.6 s after its own tap.
    for (int i = 0; i < 6; ++i) tap_card(taps[static_cast<std::size_t>(i)]);
    game.run(2);
    EXPECT_EQ(group("blushon").count, 6);
    EXPECT_EQ(game->get("Next").local_position(), home);
    tap_card(taps[6]);
    // The tap itself runs a frame, so the flight began 1/60 s before the time read here.
    double tapped = game->time() - 1.0 / 60;
    game.run_until([&] { return group("blushon").count == 7; }, 2);
    double landed = game->time();
    EXPECT_NEAR(landed - tapped, 0.6, 1.5 / 60);
    // "Next" starts to move 0.3 s after the landing (plus up to a frame); it shows a frame later.
    game.run_until([&] { return game->get("Next").local_position().x != home.x; }, 2);
    // About 0.317 s is expected, give or take 0.025 s for where the frames fall.
    EXPECT_NEAR(game->time() - landed, 0.3 + 1.0 / 60, 1.5 / 60);
    game.run(0.4);
    EXPECT_FLOAT_EQ(game->get("Next").local_position().x, 2.45f);
    EXPECT_FLOAT_EQ(game->get("Next").local_position().y, 3.58f);
    EXPECT_EQ(game.count_traced("\"routine\",\"behaviour\":\"Market_Script\",\"name\":\"complete\""), 1);
}

TEST_F(Market, NextCopiesTheCosmeticIntoTheRoute) {
    open("mascara");
    game.tap_object("Next");
    game.run(0.4);
    // open() had set this to "market", so the new value can only come from the tap.
    EXPECT_EQ(GameManager::Instance().scene_name, "mascara");
    EXPECT_EQ(game->scene_name(), "Loading");
}

// What the shelf shows: every item stands on its card and is its picture there, and each card
// carries its ingredient's name on its strip; a taken item flies off from its own card.
class MarketShelf : public Market {
  protected:
    static Vec2 at(const SceneObject& o) { return {o.position().x, o.position().y}; }
    static float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // An item shown over the card: a sprite in front of the tile, near the card's middle.
    bool shows_an_item(const SceneObject& card) {
        // Searches the whole scene and not the card's children, so what counts is what is drawn
        // there. Labels are left out, or the card's own text could pass for an item.
        for (const auto& o : game->objects())
            if (o->active() && o->sprite && o->sprite->enabled && o->sprite->order > card.sprite->order &&
                o->label == std::nullopt && distance(at(*o), at(card)) < 0.4f)
                return true;
        return false;
    }
};

TEST_F(MarketShelf, EveryCardShowsItsItemsAndItsName) {
    for (const Cosmetic& cosmetic : cosmetics()) {
        open(cosmetic.name);
        for (const auto& shown : script->groups)
            for (SceneObject* card : shown.things) {
                // Every group is walked, and the cards of those not chosen are inactive.
                if (!card->active()) continue;
                SCOPED_TRACE(card->name());
                for (int i = 0; i < card->child_count(); ++i) EXPECT_TRUE(card->child(i).sprite->enabled);
                EXPECT_TRUE(shows_an_item(*card));
                const SceneObject* name = game->find(card->name() + "_Name");
                ASSERT_NE(name, nullptr);
                ASSERT_TRUE(name->label);
                EXPECT_FALSE(name->label->text.empty());
                EXPECT_GT(name->label->order, card->sprite->order);
                EXPECT_NEAR(name->position().x, card->position().x, 1e-4);
                EXPECT_NEAR(name->position().y, card->position().y - 0.47f, 1e-3);  // on the strip
            }
    }
}

TEST_F(MarketShelf, ATakenItemFliesFromItsOwnCardAndAnEmptiedCardShowsNone) {
    open("blushon");
    SceneObject& card = game->get("Blushon_Olive_Oil");
    Vec2 spot = at(game->get("Position_Object1"));
    while (card.child_count() > 0) {
        SceneObject& item = card.child(0);
        // Read before the tap, since the item moves within the tap's own frame.
        Vec2 on_card = at(item);
        tap_card(&card);
        // One frame into its flight: still by its card, far from where it flies to.
        EXPECT_LT(distance(at(item), on_card), 0.15f);
        EXPECT_GT(distance(at(item), spot), 1.0f);
        game.run(0.7);
        EXPECT_FLOAT_EQ(item.position().y, -2.24f);  // in the cart, as before
    }
    EXPECT_FALSE(shows_an_item(card));
    EXPECT_TRUE(shows_an_item(game->get("Blushon_Wax")));
}

TEST_F(Market, TheCartIsInPlaceInTheFirstPicture) {
    test::reset_game_state();
    GameManager::Instance().object_name = "blushon";
    game->load_scene_now("Market_Scene");
    EXPECT_FLOAT_EQ(game->get("Cart").position().y, -2.24f);
    game.run(1);
    EXPECT_FLOAT_EQ(game->get("Cart").position().y, -2.24f);  // and where it moves to stays
}

}  // namespace
}  // namespace mk
