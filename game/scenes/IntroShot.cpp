/*
 * Assembles the cutscene as one inactive object tree: a dolly cart runs along a waypoint path, a
 * follower carries the camera with the cart, and the camera stays aimed at a target just above the
 * landing point. Path, cart and target are passed as pointers between siblings under the same
 * root, so removing one means rewiring the others.
 */
#include "game/scenes/IntroShot.h"

#include "engine/camera/CameraPath.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/PathFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Entity.h"
#include "game/level/TrackIntro.h"
#include "game/level/helcopterlanding.h"

namespace game {

using engine::Vector3;

engine::Entity& IntroShot::build(engine::Entity& parent, Vector3 landing, helcopterlanding* marker) {
    engine::Entity& root = parent.createChild("IntroCutscene");
    root.addComponent<TrackIntro>().landing = marker;
    engine::Entity& target = root.createChild("LookAt");
    target.transform().setLocalPosition(landing + Vector3{0.0f, 1.5f, 0.0f});

    engine::Entity& track = root.createChild("Path");
    auto& path = track.addComponent<engine::CameraPath>();
    // Offsets from the landing point, running from 70 in front of it in z to 44 behind.
    path.setWaypoints({landing + Vector3{26.0f, 20.0f, 70.0f}, landing + Vector3{14.0f, 8.0f, 28.0f},
                       landing + Vector3{-5.0f, 11.0f, -6.0f}, landing + Vector3{-13.0f, 16.0f, -44.0f}});
    engine::Entity& cartGo = root.createChild("Cart");
    auto& cart = cartGo.addComponent<engine::DollyCart>();
    cart.setPath(&path);
    cart.setUnits(engine::DollyCart::Units::Normalized);
    // In normalized units the path runs from 0 to 1, so this speed covers it in
    // TrackIntro::kSeconds, however long it is.
    cart.setSpeed(1.0f / TrackIntro::kSeconds);

    engine::Entity& cameraGo = root.createChild("Camera");
    auto& camera = cameraGo.addComponent<engine::VirtualCamera>();
    camera.setPriority(kPriority);
    camera.setLookAt(&target);
    camera.setFieldOfView(55.0f);
    auto& follower = cameraGo.addComponent<engine::PathFollower>();
    follower.setCart(&cart);
    // The camera keeps its eye on the start; the cart only carries it.
    follower.setFollowRotation(false);
    root.setActive(false);
    return root;
}

} // namespace game
