// The content validator names every object, sound, particle system, sprite and material that a
// scene's code asks for and the scene lacks, before anything runs.
#include "app/runner/validate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fixtures/fixture.h"

namespace mk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

bool mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const auto& p : problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

// Edits the named object of a scene's JSON, wherever it nests.
bool edit(json& objects, const std::string& name, const std::function<void(json&, json&)>& change) {
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if ((*it)["name"] == name) {
            change(objects, *it);
            return true;
        }
        if (it->contains("children") && edit((*it)["children"], name, change)) return true;
    }
    return false;
}

// Validates the content with one object of a scene (or one key of it) taken away.
struct Removal {
    const char* object;
    const char*
        drop;  // the key removed from it (or from its behaviour's fields), or null for the whole object
    const char* expected;
};

void expect_named(const char* scene_name, const Removal& c) {
    SCOPED_TRACE(c.object);
    json scene;
    std::ifstream(std::string(MK_SOURCE_CONTENT) + "/scenes/" + scene_name + ".json") >> scene;
    fs::path root = fs::path(testing::TempDir()) / ("validate_" + std::string(c.object));
    fs::create_directories(root / "scenes");
    ASSERT_TRUE(edit(scene["objects"], c.object, [&](json& siblings, json& obj) {
        if (c.drop && obj.contains(c.drop))
            obj.erase(c.drop);
        else if (c.drop)
            obj["behaviours"][0]["fields"].erase(c.drop);
        else
            for (auto it = siblings.begin(); it != siblings.end(); ++it)
                if (&*it == &obj) {
                    siblings.erase(it);
                    break;
                }
    }));
    std::ofstream(root / "scenes" / (std::string(scene_name) + ".json")) << scene.dump();
    auto problems = validate_content({root});
    EXPECT_TRUE(mentions(problems, c.expected)) << (problems.empty() ? "no problem found" : problems.front());
    fs::remove_all(root);
}

TEST(Validate, NamesWhatAMakingScriptNeedsAndTheSceneLacks) {
    const Removal cases[] = {
        {"Indication2", nullptr, "Blushon_Making: Blushon_Making_Script needs object 'Indication2'"},
        {"Bowl_Sound", "audio", "needs a sound on object 'Bowl_Sound'"},
        {"Bowl_Particle", "particles", "needs a particle system on object 'Bowl_Particle'"},
        {"Melt_Wax", nullptr, "needs object 'Melt_Wax'"},             // a milestone's layer
        {"Up_Sound", nullptr, "needs a sound on object 'Up_Sound'"},  // the drag component's
    };
    for (const Removal& c : cases) expect_named("Blushon_Making", c);
}

// A cosmetic's hub button and market group come from its row: one missing names the row.
TEST(Validate, NamesTheCosmeticWhoseHubButtonOrMarketGroupIsMissing) {
    for (const Removal& c :
         {Removal{"Lipstick", nullptr, "cosmetic 'lipstick': no hub button 'Lipstick'"},
          Removal{"EyeBrow", "button", "cosmetic 'mascara': its hub button 'EyeBrow' sends no 'eyebrow'"},
          Removal{"EyeBrow_Lock", nullptr, "Selection_Script needs object 'EyeBrow_Lock'"}})
        expect_named("Selection", c);
    for (const Removal& c :
         {Removal{"Script", "nailpolish_objects", "Market_Script needs field 'nailpolish_objects'"},
          Removal{"NailPolish_Base_Item", nullptr, "nailpolish_things holds 4 items, fewer than the 5"}})
        expect_named("Market_Scene", c);
}

// A behaviour that declares a sprite and a material nowhere to be found.
class Picky : public Behaviour {};

TEST(Validate, NamesMissingSpritesAndMaterials) {
    test::TestGame game([](BehaviourRegistry& r) {
        r.add<Picky>("Picky", [](TypeBuilder<Picky>& t) {
            t.needs([](const Picky&, Needs& n) {
                n.sprites.push_back("Nowhere/Pink_Mixture3");
                n.materials.push_back("Nowhere/Pink_Material");
            });
        });
    });
    game->load_scene_now("empty");
    game.attach<Picky>(game->spawn("Host"), "Picky");
    auto problems = check_scene_needs(game.engine());
    EXPECT_TRUE(mentions(problems, "Picky needs sprite 'Nowhere/Pink_Mixture3'"));
    EXPECT_TRUE(mentions(problems, "Picky needs particle material 'Nowhere/Pink_Material'"));
}

}  // namespace
}  // namespace mk
