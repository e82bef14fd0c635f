/*
 * Keeps lights in the shared instance list from construction to destruction, so sun() can pick the
 * earliest made one that is active and enabled.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"

namespace engine {

Light::Light() {
    InstanceList<Light>::add(this);
}

Light::~Light() {
    InstanceList<Light>::remove(this);
}

Vector3 Light::direction() const {
    return transform().forward();
}

Light* Light::sun() {
    for (Light* l : InstanceList<Light>::all()) {
        if (l->isActiveAndEnabled()) {
            return l;
        }
    }
    return nullptr;
}

} // namespace engine
