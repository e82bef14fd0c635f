/*
 * Keeps one off-screen colour and depth target that is remade when the requested size changes and
 * otherwise reused. begin must come before texture(), as the textures do not exist until then.
 */
#include "engine/render/GlSceneTarget.h"

#include "engine/util/Log.h"

#include <epoxy/gl.h>

namespace engine {

GlSceneTarget::~GlSceneTarget() {
    release();
}

void GlSceneTarget::release() {
    if (framebuffer_ != 0) {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &colour_);
        glDeleteRenderbuffers(1, &depth_);
    }
    // Zero sizes match no valid request, so the next begin builds afresh.
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

bool GlSceneTarget::begin(int width, int height) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // The outcome is remembered with the size: asking for a failed size again returns false
    // without another attempt.
    if (width != width_ || height != height_) {
        release();
        width_ = width;
        height_ = height;
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        // Drivers may refuse a combination of attachments, so completeness is checked on each
        // rebuild, but the error is logged once per object.
        usable_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (!usable_ && !failureLogged_) {
            failureLogged_ = true;
            Log::error("The scaled 3D view cannot be drawn off screen; drawing at full size");
        }
    }
    // Needed on reuse too, since other drawing binds its own framebuffer in between. 0 is the
    // window.
    glBindFramebuffer(GL_FRAMEBUFFER, usable_ ? framebuffer_ : 0);
    return usable_;
}

} // namespace engine
