/*
 * Enters each drawable into the shared instance list on construction and takes it out on
 * destruction.
 */
#include "engine/render/Drawable.h"

#include "engine/render/InstanceList.h"

namespace engine {

Drawable::Drawable() {
    InstanceList<Drawable>::add(this);
}

Drawable::~Drawable() {
    InstanceList<Drawable>::remove(this);
}

const std::vector<Drawable*>& Drawable::all() {
    return InstanceList<Drawable>::all();
}

} // namespace engine
