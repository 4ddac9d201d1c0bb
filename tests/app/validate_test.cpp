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

TEST(Validate, NamesWhatAMakingScriptNeedsAndTheSceneLacks) {
    struct Case {
        const char* object;
        const char* drop;  // the key removed from it, or null for the whole object
        const char* expected;
    };
    const Case cases[] = {
        {"Indication2", nullptr, "Blushon_Making: Blushon_Making_Script needs object 'Indication2'"},
        {"Bowl_Sound", "audio", "needs a sound on object 'Bowl_Sound'"},
        {"Bowl_Particle", "particles", "needs a particle system on object 'Bowl_Particle'"},
        {"Melt_Wax", nullptr, "needs object 'Melt_Wax'"},             // a milestone's layer
        {"Up_Sound", nullptr, "needs a sound on object 'Up_Sound'"},  // the drag component's
    };
    json scene;
    std::ifstream(std::string(MK_SOURCE_CONTENT) + "/scenes/Blushon_Making.json") >> scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        fs::path root = fs::path(testing::TempDir()) / ("validate_" + std::string(c.object));
        fs::create_directories(root / "scenes");
        json broken = scene;
        ASSERT_TRUE(edit(broken["objects"], c.object, [&](json& siblings, json& obj) {
            if (c.drop)
                obj.erase(c.drop);
            else
                for (auto it = siblings.begin(); it != siblings.end(); ++it)
                    if (&*it == &obj) {
                        siblings.erase(it);
                        break;
                    }
        }));
        std::ofstream(root / "scenes" / "Blushon_Making.json") << broken.dump();
        auto problems = validate_content({root});
        EXPECT_TRUE(mentions(problems, c.expected))
            << (problems.empty() ? "no problem found" : problems.front());
        fs::remove_all(root);
    }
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
