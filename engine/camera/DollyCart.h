#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CameraPath;

/// Rides a camera path: each Update it moves `speed` units per second of scaled time along the path and
/// places its object there, facing along the path. On an open path it stops at the ends; on a looped one
/// it goes round.
class DollyCart : public Component {
public:
    /// What `position` and `speed` count in: path distance, or fractions of the whole path.
    enum class Units { Distance, Normalized };

    /// The path ridden, or null (the cart then stays put).
    CameraPath* path() const { return path_.get(); }
    void setPath(CameraPath* path);
    Units units() const { return units_; }
    void setUnits(Units units) { units_ = units; }
    /// Where the cart is along the path.
    float position() const { return position_; }
    /// Moves the cart there at once.
    void setPosition(float position);
    /// Units per second; 0 parks the cart, negative runs it backwards.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }

    /// Moves along the path by this frame's scaled time.
    void Update() override;

private:
    float toDistance(float position) const;
    void place();

    Ref<CameraPath> path_;
    Units units_ = Units::Distance;
    float position_ = 0.0f;
    float speed_ = 0.0f;
};

} // namespace engine
