/*
 * Turns a car's entry into a trigger into one call on the shared Tutorial object. The handler
 * passes its guards, latches done_, then picks the call from the step set on this component. The
 * order in which steps run therefore comes from where the triggers stand, not from this code.
 */
#include "game/rewards/TutorialStep.h"

#include "engine/core/Entity.h"
#include "engine/physics/Collider.h"
#include "game/hazards/CarContact.h"
#include "game/level/GameManagerScript.h"
#include "game/rewards/Tutorial.h"

namespace game {

void TutorialStep::OnTriggerEnter(engine::Collider& other) {
    Tutorial* tutorial = Tutorial::_instance.get();
    if (done_ || !tutorial || !CarContact::player(other)) {
        return;
    }
    // A car still under the helicopter is not driving the track yet.
    const GameManagerScript* level = GameManagerScript::Instance();
    if (!level || !level->gameStart) {
        return;
    }
    // Latched only after the guards, so an entry before gameStart or without a Tutorial does not
    // use up the step.
    done_ = true;
    switch (step) {
    case Step::Start:
        tutorial->TutorialStart();
        break;
    case Step::ShowAcceleration:
        tutorial->showAcceleration();
        break;
    case Step::TurnOffAccelerator:
        tutorial->TurnOffAccelerator();
        break;
    case Step::TurnOnBrake:
        tutorial->TurnOnBrake();
        break;
    case Step::TurnOffBrake:
        tutorial->TurnOffBrake();
        break;
    case Step::TurnOnRightTurn:
        tutorial->TurnOnRightTurn();
        break;
    case Step::TurnOffLeft:
        tutorial->TurnOffLeft();
        break;
    case Step::TurnOnLeftTurn:
        tutorial->TurnOnLeftTurn();
        break;
    case Step::TurnOffRight:
        tutorial->TurnOffRight();
        break;
    }
}

} // namespace game
