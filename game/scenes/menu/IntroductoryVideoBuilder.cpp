#include "game/scenes/menu/IntroductoryVideoBuilder.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraPath.h"
#include "engine/camera/DollyCart.h"
#include "engine/camera/PathFollower.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiImage.h"
#include "game/menu/IntroductoryVideo.h"

#include <string>
#include <vector>

namespace game {

namespace {

using engine::Vector3;

// Above the menu camera, so a live shot always wins.
constexpr int kShotPriority = 30;
// Fractions of the path per second: each shot drifts the whole way in about its own length.
constexpr float kCartSpeed = 0.2f;

IntroductoryVideo::Rig rig(engine::Entity& parent, const std::string& name, const Vector3& lookAt,
                           std::vector<Vector3> path) {
    engine::Entity& root = parent.createChild(name);
    engine::Entity& target = root.createChild("LookAt");
    target.transform().setPosition(lookAt);

    engine::Entity& track = root.createChild("Path");
    auto& dolly = track.addComponent<engine::CameraPath>();
    dolly.setWaypoints(std::move(path));

    engine::Entity& cartGo = root.createChild("Cart");
    auto& cart = cartGo.addComponent<engine::DollyCart>();
    cart.setPath(&dolly);
    cart.setUnits(engine::DollyCart::Units::Normalized);
    cart.setSpeed(kCartSpeed);

    engine::Entity& cameraGo = root.createChild("Camera");
    cameraGo.setLayer(IntroductoryVideoBuilder::kShotLayer);
    auto& camera = cameraGo.addComponent<engine::VirtualCamera>();
    camera.setPriority(kShotPriority);
    camera.setLookAt(&target);
    auto& follower = cameraGo.addComponent<engine::PathFollower>();
    follower.setCart(&cart);
    // The camera aims at its landmark; the cart only carries it.
    follower.setFollowRotation(false);
    follower.setEnabled(false);
    cameraGo.setActive(false);
    return {&cameraGo, &cart, &follower};
}

} // namespace

IntroductoryVideo& IntroductoryVideoBuilder::build(engine::Scene& scene, const Landmarks& at) {
    engine::Entity& root = scene.createObject("IntroductoryVideo");
    auto& video = root.addComponent<IntroductoryVideo>();

    const Vector3 f = at.ferrisWheel;
    video.FerrisRig = rig(root, "FerrisRig", f,
                          {f + Vector3{-26, -8, -30}, f + Vector3{-8, -4, -34}, f + Vector3{14, 0, -30}});
    const Vector3 t = at.track;
    video.TrackRig =
        rig(root, "TrackRig", t, {t + Vector3{-12, 10, -50}, t + Vector3{-6, 7, -25}, t + Vector3{4, 5, 0}});
    const Vector3 c = at.car;
    video.CarRig = rig(root, "CarRig", c,
                       {c + Vector3{-7, 1.2f, 5}, c + Vector3{-4, 1.0f, -6}, c + Vector3{5, 1.4f, -6}});

    // The camera that films the shots: it lives and goes with the fly-through's object.
    engine::Entity& filmGo = root.createChild("IntroCamera");
    auto& film = filmGo.addComponent<engine::Camera>();
    film.fieldOfView = 50.0f;
    film.farClipPlane = 400.0f;
    auto& brain = filmGo.addComponent<engine::CameraBrain>();
    brain.setChannelMask(1u << kShotLayer);
    brain.setLensSink([cam = engine::Ref<engine::Camera>(&film)](float fov) {
        if (engine::Camera* c = cam.get()) {
            c->fieldOfView = fov;
        }
    });

    // Its own canvas outside the fly-through's object, so the last fade can clear over the menu.
    engine::UiBuilder canvas = engine::UiBuilder::canvas(scene, "IntroFadeCanvas", kFadeCanvasOrder);
    engine::UiBuilder fade = canvas.child("FadeImage");
    fade.stretch().color(engine::Color::black());
    fade.lastImage()->raycastTarget = false;
    video.FadeImage = fade.lastImage();
    return video;
}

IntroductoryVideo& IntroductoryVideoBuilder::build(engine::Scene& scene) {
    return build(scene, Landmarks{});
}

} // namespace game
