/*
 * Checks that a template builds a new object tree on each instantiate call, with the builder's
 * wiring done before the component's create callback runs. The component records in plain fields
 * what it found in its callbacks, and the tests read those fields after instantiating. The cases
 * cover two copies in one scene, a copy placed under a parent and a template that starts inactive.
 */
#include <gtest/gtest.h>

#include "platform/scene/Template.hpp"

using namespace engine;

namespace {

struct Gun : Component {};

struct Cop : Component {
    Gun* gun = nullptr;
    bool gunWasWiredAtCreate = false;
    int enables = 0;
    void onCreate() override { gunWasWiredAtCreate = gun != nullptr; }
    void onEnable() override { ++enables; }
};

Template<Cop> copTemplate() {
    return Template<Cop>("Cop", [](SceneObject& root) -> Cop& {
        Cop& cop = root.addComponent<Cop>();
        SceneObject& gunpoint = root.scene().createObject("Gunpoint", &root);
        gunpoint.setLocalPosition({0.3f, 0.5f, 0.0f});
        cop.gun = &gunpoint.addComponent<Gun>();  // wired after the component exists
        return cop;
    });
}

}  // namespace

TEST(Template, EveryCopyIsFreshAndWiredBeforeItWakes) {
    Scene scene;
    const Template<Cop> recipe = copTemplate();
    Cop& first = recipe.instantiate(scene);
    Cop& second = recipe.instantiate(scene);
    EXPECT_NE(&first, &second);
    EXPECT_NE(first.gun, second.gun);
    EXPECT_TRUE(first.gunWasWiredAtCreate);
    EXPECT_EQ(first.enables, 1);
    EXPECT_EQ(first.object().name(), "Cop");
    // Each copy is a root and its Gunpoint child, so two copies make four objects.
    EXPECT_EQ(scene.objectCount(), 4u);
}

TEST(Template, PlacesTheCopyInTheWorldUnderItsParent) {
    Scene scene;
    SceneObject& building = scene.createObject("Building");
    building.setLocalPosition({0.0f, 10.0f, 0.0f});
    Cop& cop = copTemplate().instantiate(scene, {1.0f, 12.5f, 0.0f}, glm::quat(1, 0, 0, 0), &building);
    EXPECT_EQ(cop.object().parent(), &building);
    // The position handed to instantiate is in world space: 12.5 less the building's 10 leaves 2.5
    // locally.
    EXPECT_EQ(cop.object().localPosition(), glm::vec3(1.0f, 2.5f, 0.0f));
    // Gunpoint's local offset adds to the root's world position: 1.0 + 0.3 and 12.5 + 0.5.
    EXPECT_EQ(cop.gun->object().position(), glm::vec3(1.3f, 13.0f, 0.0f));
}

TEST(Template, AnInactiveTemplateWakesOnFirstActivation) {
    Scene scene;
    Template<Cop> recipe(
        "Van", [](SceneObject& root) -> Cop& { return root.addComponent<Cop>(); }, false);
    Cop& van = recipe.instantiate(scene);
    EXPECT_FALSE(van.object().activeSelf());
    EXPECT_EQ(van.enables, 0);
    van.object().setActive(true);
    EXPECT_EQ(van.enables, 1);
}
