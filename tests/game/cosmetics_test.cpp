// Every row of the cosmetics table is a whole cosmetic: its hub button and locks, its market
// group, its making scene, its place on the celebration's shelf, the built-in player's plan, its
// recipe scenario and golden trace. A new row missing one of them fails here by name.
#include "game/cosmetics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fixtures/fixture.h"
#include "market/Market_Script.h"
#include "shell/GameManager.h"

namespace mk {
namespace {

namespace fs = std::filesystem;
using test::TestGame;

// Checks the cosmetics table first as plain data, through check_cosmetics(), and then row by row
// against the scenes and files that each row names. CosmeticRow takes a row's index as its
// parameter, so its tests repeat for each entry in the table. That index also picks the group in
// Market_Script, which means the groups must keep the table's order. Each row's test loads the
// scene it needs into its own game, after SetUp has reset the game state.
const fs::path kTests = fs::path(MK_TEST_FIXTURES).parent_path();

TEST(CosmeticsTable, IsWhole) { EXPECT_EQ(check_cosmetics(cosmetics()), std::vector<std::string>{}); }

TEST(CosmeticsTable, NamesTheRowOfABrokenChain) {
    // Only the name, the unlock key and the next matter to these cases; the other fields are
    // filler.
    auto row = [](const char* name, const char* key, const char* next) {
        return Cosmetic{.name = name,
                        .making_scene = "",
                        .unlock_key = key,
                        .next = next,
                        .hub_message = "",
                        .hub_button = "",
                        .market_items = 1,
                        .advert_name = ""};
    };
    struct Case {
        std::vector<Cosmetic> table;
        const char* expected;
    };
    // Each table breaks the chain in one way. In the third, for example, 'a' is open and leads
    // nowhere while 'b' and 'c' unlock each other: following the nexts from 'b' gives 'c' and then
    // 'b' again, a ring that no open row leads into.
    const Case cases[] = {
        {{row("a", nullptr, "b"), row("b", "b", "x")}, "cosmetic 'b': its next, 'x', is no row"},
        {{row("a", nullptr, "b"), row("b", nullptr, nullptr)},
         "cosmetic 'a': its next, 'b', has no unlock key"},
        {{row("a", nullptr, nullptr), row("b", "b", "c"), row("c", "c", "b")},
         "cosmetic 'b': the chain of nexts from it comes back to 'b'"},
        {{row("a", nullptr, nullptr), row("b", "b", nullptr)}, "cosmetic 'b': no row's next unlocks it"},
        {{row("a", nullptr, "c"), row("b", nullptr, "c"), row("c", "c", nullptr)},
         "cosmetic 'c': the next of two rows"},
        {{row("a", "a", nullptr)}, "no row is always open"},
        {{row("a", nullptr, "b"), row("b", "b", nullptr), row("b", "b", nullptr)},
         "cosmetic 'b': a second row of that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        auto problems = check_cosmetics(c.table);
        bool named = false;
        // One broken table may give several problems, so the expected text is looked for in all of
        // them and not just in the first.
        for (const auto& p : problems) named |= p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(named) << (problems.empty() ? "no problem found" : problems.front());
    }
}

class CosmeticRow : public ::testing::TestWithParam<std::size_t> {
  protected:
    void SetUp() override { test::reset_game_state(); }
    const Cosmetic& row() const { return cosmetics()[GetParam()]; }
    TestGame game;
};

TEST_P(CosmeticRow, HasAHubButtonWithItsLocksThatOpensItsMarket) {
    game->load_scene_now("Selection");
    game.frame();
    SceneObject* button = game->find_any(row().hub_button);
    // ASSERT rather than EXPECT: the lines below go through the pointer, so the test must stop
    // here when the button is missing.
    ASSERT_NE(button, nullptr) << "no hub button '" << row().hub_button << "'";
    ASSERT_TRUE(button->button) << row().hub_button << " has no tap button";
    EXPECT_EQ(button->button->message, row().hub_message);
    // A row without an unlock key is open from the start and has no locks to look for.
    if (row().unlock_key) {
        for (const std::string& lock : {hub_lock_bg(row()), hub_lock(row())}) {
            SceneObject* art = game->find_any(lock);
            ASSERT_NE(art, nullptr) << "no lock '" << lock << "'";
            EXPECT_TRUE(art->sprite && art->sprite->enabled) << lock << " shows while locked";
        }
        EXPECT_FALSE(button->button->enabled) << "locked on a fresh install";
        // Opened by hand, since the tap below has to get through on a fresh install, where this
        // row is still locked.
        button->button->enabled = true;
    }
    game.tap_message(row().hub_message);
    game.run(0.4);
    EXPECT_EQ(GameManager::Instance().object_name, row().name);
    EXPECT_EQ(GameManager::Instance().scene_name, "market");
}

TEST_P(CosmeticRow, HasAMarketGroupHoldingTheIngredientsThatCompleteIt) {
    // Set before the load, as a tap on the hub's button would leave it; the scene must then come
    // up with this row's group active.
    GameManager::Instance().object_name = row().name;
    game->load_scene_now("Market_Scene");
    game.frame();
    const Market_Script::Group& group = game->get_behaviour<Market_Script>().groups[GetParam()];
    ASSERT_NE(group.objects, nullptr) << market_name(row(), "_objects") << " is not set";
    EXPECT_TRUE(group.objects->active());
    int items = 0;
    // The cards are the tap buttons and the ingredients are their children, so the items are
    // counted across all the cards: two cards with 3 and 2 children make 5. More than market_items
    // is allowed, fewer is not.
    for (const SceneObject* card : group.things) {
        ASSERT_TRUE(card->button) << card->name();
        EXPECT_EQ(card->button->message, market_name(row(), "_btn")) << card->name();
        items += card->child_count();
    }
    EXPECT_GE(items, row().market_items) << market_name(row(), "_things");
}

TEST_P(CosmeticRow, HasAMakingSceneThatLeavesByNextAndHome) {
    game->load_scene_now(row().making_scene);
    game.frame();
    for (const char* exit : {"Next", "Home"}) {
        SceneObject* button = game->find_any(exit);
        // Both halves are needed: an object of the right name without a tap button would leave the
        // child no way out.
        ASSERT_TRUE(button && button->button) << row().making_scene << " has no tap button '" << exit << "'";
    }
}

TEST_P(CosmeticRow, HasAPlaceOnTheCelebrationShelfThatItPopsOnto) {
    game->load_scene_now("Celebration");
    game.frame();
    const std::string jar = celebration_jar(row());
    SceneObject* made = game->find_any(jar);
    ASSERT_NE(made, nullptr) << "no '" << jar << "' in content/scenes/Celebration.json";
    EXPECT_TRUE(made->sprite) << jar << " has no picture";
    // The wait grows with the table, 0.3 s for each jar after a 0.4 s start: five rows would give
    // 1.9 s. A new row therefore needs no change here.
    game.run(0.4 + 0.3 * static_cast<double>(cosmetics().size()));
    // Comes before the scale is read, because made was found in this scene and says nothing once
    // another has replaced it.
    ASSERT_EQ(game->scene_name(), "Celebration");
    EXPECT_FLOAT_EQ(made->local_scale().x, 1.0f) << jar << " never came onto the shelf";
}

TEST_P(CosmeticRow, HasAnAutoplayPlanARecipeAndItsGoldenTrace) {
    const std::string name = row().name;
    EXPECT_TRUE(fs::exists(fs::path(MK_SOURCE_CONTENT) / "autoplay" /
                           (std::string(row().making_scene) + ".scenario")))
        << "no autoplay plan content/autoplay/" << row().making_scene << ".scenario";
    EXPECT_TRUE(fs::exists(kTests / "scenarios/game" / (name + "_recipe.scenario")))
        << "no recipe tests/scenarios/game/" << name << "_recipe.scenario";
    EXPECT_TRUE(fs::exists(kTests / "golden" / (name + "_recipe.jsonl")))
        << "no golden trace tests/golden/" << name << "_recipe.jsonl (tools/scripts/golden.sh --update)";
    // A recipe and its trace may both exist without being run, so the build file's text is
    // searched for the line that registers the test.
    std::ifstream list(kTests / "scenarios/CMakeLists.txt");
    std::stringstream text;
    text << list.rdbuf();
    EXPECT_NE(text.str().find("mk_recipe_test(" + name), std::string::npos)
        << "no line mk_recipe_test(" << name << ") in tests/scenarios/CMakeLists.txt";
}

// The index runs from 0 to one below the table's size. The row's name becomes the test's suffix,
// and GoogleTest accepts only letters, digits and underscores there and no duplicates, so names in
// the table must keep to that.
INSTANTIATE_TEST_SUITE_P(EveryRow, CosmeticRow, ::testing::Range<std::size_t>(0, cosmetics().size()),
                         [](const auto& info) { return std::string(cosmetics()[info.param].name); });

}  // namespace
}  // namespace mk
