// The scene graph: world and local transforms, children by index, re-parenting.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "fixtures/fixture.h"

namespace mk {
namespace {

using test::TestGame;

::testing::AssertionResult near(Vec3 got, Vec3 want, float tol = 1e-4f) {
    // The tolerance applies to each component and includes its limit. A NaN makes its comparison
    // false, so it counts as a mismatch.
    if (std::fabs(got.x - want.x) <= tol && std::fabs(got.y - want.y) <= tol &&
        std::fabs(got.z - want.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << "), want ("
                                         << want.x << ", " << want.y << ", " << want.z << ")";
}

// Angles compared as directions: 350 and -10 are the same.
::testing::AssertionResult same_angles(Vec3 got, Vec3 want, float tol = 1e-2f) {
    // Each angle is compared on its own, so two different angle triples that describe the same
    // orientation do not match.
    if (std::fabs(shortest_delta(got.x, want.x)) <= tol && std::fabs(shortest_delta(got.y, want.y)) <= tol &&
        std::fabs(shortest_delta(got.z, want.z)) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got angles (" << got.x << ", " << got.y << ", " << got.z
                                         << "), want (" << want.x << ", " << want.y << ", " << want.z << ")";
}

// The object is spawned under its parent before the local setters run, so pos, rot and scale are
// relative to that parent. Without a parent they are the world values too.
SceneObject& make(TestGame& g, const std::string& name, Vec3 pos, Vec3 rot = {}, Vec3 scale = {1, 1, 1},
                  SceneObject* parent = nullptr) {
    SceneObject& o = g->spawn(name, parent);
    o.set_local_position(pos);
    o.set_local_rotation(rot);
    o.set_local_scale(scale);
    return o;
}

TEST(Transforms, WorldFromLocalThroughNestedParents) {
    TestGame g;
    SceneObject& grand = make(g, "Grand", {1, 0}, {0, 0, 90}, {2, 2, 2});
    // Grand doubles the offset (1, 0) to (2, 0), turns it by 90 degrees to (0, 2) and adds its own
    // position (1, 0), which gives (1, 2). The turns 90 and -90 cancel, so Child's offset (0, 1)
    // is only doubled and lands at (1, 4).
    SceneObject& parent = make(g, "Parent", {1, 0}, {0, 0, -90}, {1, 1, 1}, &grand);
    SceneObject& child = make(g, "Child", {0, 1}, {0, 0, 30}, {1, 1, 1}, &parent);
    EXPECT_TRUE(near(parent.position(), {1, 2, 0}));
    EXPECT_TRUE(near(child.position(), {1, 4, 0}));
    EXPECT_TRUE(same_angles(parent.rotation(), {0, 0, 0}));
    EXPECT_TRUE(same_angles(child.rotation(), {0, 0, 30}));
    EXPECT_TRUE(near(child.lossy_scale(), {2, 2, 2}));
    EXPECT_EQ(child.path(), "Grand/Parent/Child");

    // Non-uniform scale stretches the child's offset along the parent's axes.
    SceneObject& wide = make(g, "Wide", {0, 0}, {}, {2, 0.5f, 1});
    // The offset (1, 1) becomes (2, 0.5) under the parent's scale. The dot's own turn of 30
    // degrees has no effect on where it sits.
    SceneObject& dot = make(g, "Dot", {1, 1}, {0, 0, 30}, {1, 1, 1}, &wide);
    EXPECT_TRUE(near(dot.position(), {2, 0.5f, 0}));

    // A tilt about x: the world angles compose in the engine's z, x, y order.
    SceneObject& tilt = make(g, "Tilt", {}, {35, 0, 0});
    SceneObject& hand = make(g, "Hand", {0, 1}, {0, 0, -18.36f}, {1, 1, 1}, &tilt);
    EXPECT_TRUE(same_angles(hand.rotation(), {35, 0, -18.36f}));
    EXPECT_TRUE(
        near(hand.position(), {0, std::cos(35 * 3.14159265f / 180), std::sin(35 * 3.14159265f / 180)}));
}

TEST(Transforms, WorldSettersRoundTripUnderNestedParents) {
    TestGame g;
    SceneObject& grand = make(g, "Grand", {1, -1}, {0, 0, 70}, {2, 2, 1});
    SceneObject& parent = make(g, "Parent", {0.5f, 0}, {0, 0, -25}, {0.5f, 0.5f, 1}, &grand);
    SceneObject& child = make(g, "Child", {}, {}, {1, 1, 1}, &parent);
    // The parents add up to a turn of 70 - 25 = 45 degrees and a scale of 2 * 0.5 = 1, so the
    // setter has to undo both the turn and the offsets to find the local position.
    child.set_position({-2, 3.5f, 0});
    EXPECT_TRUE(near(child.position(), {-2, 3.5f, 0}));
    // A world angle of 200 needs a local one of 155 here. Turning the child must not move it,
    // which the position check below confirms.
    child.set_rotation({0, 0, 200});
    EXPECT_TRUE(same_angles(child.rotation(), {0, 0, 200}));
    EXPECT_TRUE(near(child.position(), {-2, 3.5f, 0}));
}

TEST(Transforms, ChildrenByIndex) {
    TestGame g;
    SceneObject& shelf = g->spawn("Shelf");
    SceneObject& a = g->spawn("A", &shelf);
    SceneObject& b = g->spawn("B", &shelf);
    SceneObject& c = g->spawn("C", &shelf);
    ASSERT_EQ(shelf.child_count(), 3);
    EXPECT_EQ(&shelf.child(0), &a);
    EXPECT_EQ(&shelf.child(2), &c);
    // Removing the first child shifts the others down: B goes from index 1 to 0 and C from 2 to 1,
    // which leaves index 2 for A when it returns.
    a.detach();
    EXPECT_EQ(shelf.child_count(), 2);
    EXPECT_EQ(&shelf.child(0), &b);
    a.set_parent(&shelf);  // goes to the end
    EXPECT_EQ(&shelf.child(2), &a);
    // With three children the valid indexes are 0 to 2, so 3 is the first one past the end and -1
    // the first one below the start.
    for (int bad : {3, -1}) {
        try {
            (void)shelf.child(bad);
            FAIL() << "child " << bad;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("'Shelf' has no child"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(shelf.set_parent(&b), ContentError) << "no object hangs from its own child";
}

TEST(Transforms, ReparentAndDetachKeepTheWorldTransform) {
    struct Case {
        const char* name;
        Vec3 pos, rot, scale;
        bool nested;  // under a turned, scaled grandparent as well
    };
    const Case cases[] = {
        {"moved", {3, 1, 0}, {}, {1, 1, 1}, false},
        {"turned", {-1, 2, 0}, {0, 0, 30}, {1, 1, 1}, false},
        {"turned and scaled", {0.5f, -2, 0}, {0, 0, 135}, {2, 2, 2}, false},
        {"stretched, not turned", {0, 0, 1}, {}, {2, 0.5f, 1}, false},
        {"nested", {1, 1, 0}, {0, 0, -40}, {0.5f, 0.5f, 0.5f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame g;
        SceneObject* grand = c.nested ? &make(g, "Grand", {-1, 0.5f}, {0, 0, 60}, {3, 3, 3}) : nullptr;
        SceneObject& parent = make(g, "Parent", c.pos, c.rot, c.scale, grand);
        // Only stretched parents get an unturned child: turned under a stretch would shear.
        Vec3 child_rot = c.scale.x == c.scale.y ? Vec3{0, 0, 20} : Vec3{};
        // The child starts without a parent, so these local values are also its world values. Its
        // x and y scales differ, so mixing up the axes would show.
        SceneObject& child = make(g, "Child", {1.5f, -0.5f, 0}, child_rot, {1.5f, 0.75f, 1});
        // These are copies taken before the re-parenting, so they stay as the reference for both
        // the attach and the detach.
        const Vec3 pos = child.position(), rot = child.rotation(), scale = child.lossy_scale();

        // The local values must change to hold the world ones. In the nested case the parents turn
        // by 60 - 40 = 20 degrees and scale by 3 * 0.5 = 1.5, so the child's world angle of 20
        // becomes a local 0.
        child.set_parent(&parent);
        EXPECT_EQ(child.parent(), &parent);
        EXPECT_TRUE(near(child.position(), pos));
        EXPECT_TRUE(same_angles(child.rotation(), rot));
        EXPECT_TRUE(near(child.lossy_scale(), scale));

        child.detach();
        EXPECT_EQ(child.parent(), nullptr);
        EXPECT_EQ(parent.child_count(), 0);
        EXPECT_TRUE(near(child.position(), pos));
        EXPECT_TRUE(same_angles(child.rotation(), rot));
        EXPECT_TRUE(near(child.lossy_scale(), scale));
    }
}

TEST(Transforms, ParentFlattenedByATwoDimensionalScaleTweenStillPlacesChildren) {
    // scale(obj, {x, y}) sets the z scale to 0; x and y must still work for the children.
    TestGame g;
    SceneObject& bowl = make(g, "Bowl", {1, 1}, {0, 0, 30});
    // The duration of 0 applies the scale at once; no frame runs before the check below.
    scale(bowl, {1.2f, 1.2f}, 0);
    ASSERT_EQ(bowl.local_scale().z, 0);
    SceneObject& drop = make(g, "Drop", {-1, 2.5f});
    // Undoing a z scale of 0 by plain division would give 0 / 0, a NaN, which near rejects.
    drop.set_parent(&bowl);
    EXPECT_TRUE(near(drop.position(), {-1, 2.5f, 0}));
    drop.set_position({0.25f, -0.5f, 0});
    EXPECT_TRUE(near(drop.position(), {0.25f, -0.5f, 0}));
}

TEST(Transforms, SurvivingChildIsDetachedWhereItIs) {
    TestGame g;
    SceneObject& parent = make(g, "Parent", {2, 0}, {0, 0, 90}, {2, 2, 2});
    // The offset (1, 0) is doubled and turned by 90 degrees to (0, 2), so the child stands at (2,
    // 2) with a world scale of 2. Once detached it has to carry both itself.
    SceneObject& child = make(g, "Child", {1, 0}, {}, {1, 1, 1}, &parent);
    const Vec3 pos = child.position();
    child.mark_survive();
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_TRUE(child.survives());
    EXPECT_TRUE(near(child.position(), pos));
    EXPECT_TRUE(near(child.lossy_scale(), {2, 2, 2}));
}

// Unrotated objects skip the quaternion product: the traces compare positions to the last bit,
// so the shortcut must give what the product gives, the sign of a zero included.
TEST(Transforms, NoRotationGivesTheBitsOfTheFullProduct) {
    // Both signs of zero are listed because adding -0 and +0 gives +0 in the default rounding, so
    // returning the input unchanged need not match the product.
    const float values[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, -2.75f, 1e-30f, -1e-30f, 1e9f, -3.3e7f};
    for (Quat q : {Quat{}, Quat{}.conjugate()})
        for (float a : values)
            for (float b : values)
                for (float c : values) {
                    Vec3 v{a, b, c};
                    // The full product treats the vector as a quaternion with a real part of 0 and
                    // takes the x, y and z of the result.
                    Quat r = q * Quat{0, v.x, v.y, v.z} * q.conjugate();
                    Vec3 want{r.x, r.y, r.z}, got = q.rotate(v);
                    // The bytes are compared because == treats 0 and -0 as equal and would miss a
                    // wrong sign.
                    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << a << " " << b << " " << c;
                }
}

}  // namespace
}  // namespace mk
