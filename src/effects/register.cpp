/*
 * Ties the names that content uses to the effect classes, their fields and their messages. The
 * needs callbacks read a behaviour's fields and list the sprites, objects and sounds it will look
 * up, which lets content be checked before play. A name spelled here is separate from the C++ one,
 * so renaming a member leaves content working as long as the string stays.
 */
#include "effects/register.h"

#include "effects/BlinkAnimation.h"
#include "effects/BowlMixingAnimation.h"
#include "effects/Drag.h"
#include "effects/FinalScene.h"
#include "effects/tilts.h"

namespace mk {

namespace {
// Appends, so names already collected in n are kept.
void sprites(const std::vector<std::string>& frames, Needs& n) {
    n.sprites.insert(n.sprites.end(), frames.begin(), frames.end());
}
}  // namespace

void register_effects(BehaviourRegistry& r) {
    r.add<BlinkAnimation>("BlinkAnimation", [](TypeBuilder<BlinkAnimation>& t) {
        using B = BlinkAnimation;
        // The object that repeatAnimation draws on arrives as an argument, so needs cannot declare
        // it.
        t.field("animArray", &B::animArray)
            .field("time", &B::time)
            .field("loop", &B::loop)
            .message("statCardAnimation", &B::statCardAnimation)
            .message("repeatAnimation", &B::repeatAnimation)
            .needs([](const B& b, Needs& n) { sprites(b.animArray, n); });
    });
    r.add<BowlMixingAnimation>("BowlMixingAnimation", [](TypeBuilder<BowlMixingAnimation>& t) {
        using B = BowlMixingAnimation;
        // Flag, limit and counterOfLimit are left out because start sets them.
        t.field("animArray", &B::animArray)
            .field("waitInSeconds", &B::waitInSeconds)
            .field("NameOfSprite", &B::NameOfSprite)
            .message("StartAnimation", &B::StartAnimation)
            .message("Animate", &B::Animate)
            .message("StopAnimation", &B::StopAnimation)
            .message("ShakeLayer", &B::ShakeLayer)
            .message("CompleteAnimation", &B::CompleteAnimation)
            .needs([](const B& b, Needs& n) {
                sprites(b.animArray, n);
                n.objects.push_back(b.NameOfSprite);
            });
    });
    r.add<Rotation>("Rotation");
    r.add<ButtonEffect>("ButtonEffect");
    r.add<Rotstion>("Rotstion", [](TypeBuilder<Rotstion>& t) {
        t.field("rotationvalue", &Rotstion::rotationvalue).field("time", &Rotstion::time);
    });
    r.add<Drag>("Drag");
    r.add<DragSelection>("DragSelection");
    r.add<FinalScene>("FinalScene", [](TypeBuilder<FinalScene>& t) {
        t.message("AddMask", &FinalScene::AddMask).needs([](const FinalScene&, Needs& n) {
            // Both names are literals in AddMask and must change together with it.
            n.sounds.push_back("eatingsound");
            n.objects.push_back("DepthMask");
        });
    });
    // These types do nothing, but registering them lets objects carry them by name.
    r.add<DownArrowEffect>("DownArrowEffect");
    r.add<DownArrowEffect1>("DownArrowEffect1");
    r.add<LeftArrowEffect>("LeftArrowEffect");
    r.add<RightArrow>("RightArrow");
    r.add<ScaleBtnEffect>("ScaleBtnEffect");
}

}  // namespace mk
