#pragma once

#include <memory>

namespace engine {

/// Shared flag that outlives an object so weak handles can tell it is gone.
struct LifeToken {
    bool alive = true;
};

/// Base of everything a `Ref` can point at: owns the life token that handles watch.
class Object {
public:
    Object() : token_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { token_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The token handed to weak handles; it reads dead once this object is destroyed.
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    /// True once destruction is due at the end of this frame (the object still exists until then).
    virtual bool destroyPending() const { return false; }

private:
    std::shared_ptr<LifeToken> token_;
};

} // namespace engine
