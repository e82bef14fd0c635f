/*
 * Ends the helicopter view by enabling the camera brain, then has the UI run its own countdown
 * routine.
 */
#include "game/level/Countdown.h"

#include "engine/camera/CameraBrain.h"
#include "game/level/UIController.h"

namespace game {

void Countdown::turnOfheleCam() {
    if (engine::CameraBrain* b = brain.get()) {
        b->setEnabled(true);
    }
    if (UIController* ui = UIController::Instance()) {
        ui->Setcontrols(true);
        ui->startRoutine(ui->CountDownTimer());
    }
}

} // namespace game
