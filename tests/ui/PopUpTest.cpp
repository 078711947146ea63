/*
 * Checks that popups exclude one another and that the scene-wide open state follows whichever is
 * shown, through opening, replacing, closing and opening again.
 */
#include <gtest/gtest.h>

#include "platform/scene/Scene.hpp"
#include "platform/scene/SceneObject.hpp"
#include "ui/PopUp.hpp"

using game::PopUp;

namespace {

engine::SceneObject& AddPopUp(engine::Scene& scene, const char* name) {
    engine::SceneObject& object = scene.createObject(name);
    // Switched off before the component is added, so the popup does not count as opened until a
    // test activates it.
    object.setActive(false);
    object.addComponent<PopUp>();
    return object;
}

TEST(PopUp, OpeningOneClosesTheOtherAndIsOpenFollowsTheShownOne) {
    engine::Scene scene;
    engine::SceneObject& bonus = AddPopUp(scene, "BonusPopUp");
    engine::SceneObject& quit = AddPopUp(scene, "QuitPopUp");
    EXPECT_FALSE(game::PopUp::isOpen(scene));

    bonus.setActive(true);
    EXPECT_TRUE(game::PopUp::isOpen(scene));

    quit.setActive(true);
    EXPECT_FALSE(bonus.activeSelf());
    EXPECT_TRUE(quit.activeSelf());
    EXPECT_TRUE(game::PopUp::isOpen(scene)) << "the closed popup's disable does not hide that the new one is open";

    quit.setActive(false);
    EXPECT_FALSE(game::PopUp::isOpen(scene));

    bonus.setActive(true);
    EXPECT_TRUE(game::PopUp::isOpen(scene)) << "a closed popup opens again";
}

}  // namespace
