/*
 * Draws the UI's draw list with one shader program and one set of GL buffers. Both entry points
 * lead to draw, which picks the layers belonging to the given camera, or to none for the overlays.
 * Geometry is uploaded once per frame and shared by the draws of that frame, so the list must be
 * complete before the first of them.
 */
#include "engine/ui/UiRenderPass.h"

#include "engine/core/Engine.h"
#include "engine/math/Matrix4x4.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderSources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <cstddef>
#include <epoxy/gl.h>

namespace engine {

namespace {

// The locations 0, 1 and 2 must match the attribute indices set up in the constructor. Positions
// are already in screen pixels, so one projection serves all canvases.
std::string vertexSource() {
    return ShaderSources::header() + R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
}
)";
}

std::string fragmentSource() {
    return ShaderSources::header() + R"(
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uMainTexture;

out vec4 fragColor;

void main() {
    fragColor = texture(uMainTexture, vUv) * vColor;
}
)";
}

} // namespace

UiRenderPass::UiRenderPass(UiSystem& ui) : ui_(ui), program_("ui", vertexSource(), fragmentSource()) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records the attribute layout and the index buffer binding, so draw only has
    // to bind it again. It must be bound before the calls below.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
}

UiRenderPass::~UiRenderPass() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteVertexArrays(1, &vao_);
}

void UiRenderPass::afterView(const Camera& camera) {
    draw(&camera);
}

void UiRenderPass::overFrame() {
    draw(nullptr);
}

// Needs vao_ bound, because the index buffer binding belongs to the bound vertex array. Each call
// replaces the whole contents of both buffers.
void UiRenderPass::upload(const UiDrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(UiVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices().size() * sizeof(std::uint32_t)),
                 list.indices().data(), GL_STREAM_DRAW);
}

void UiRenderPass::draw(const Camera* camera) {
    if (!valid()) {
        return;
    }
    const UiDrawList& list = ui_.drawList();
    bool any = false;
    // Looks for work before touching any GL state, so a camera without UI costs neither an upload
    // nor a state change.
    for (const UiDrawLayer& layer : list.layers()) {
        any = any || (layer.canvas->drawingCamera() == camera && layer.batchCount > 0);
    }
    if (!any) {
        return;
    }
    glBindVertexArray(vao_);
    const long long frame = Engine::current().time().frameCount();
    // draw can run several times in a frame, once per camera and once for the overlays. The stored
    // frame starts at -1, so frame 0 uploads too.
    if (uploadedFrame_ != frame) {
        upload(list);
        uploadedFrame_ = frame;
    }
    // The window keeps the device's screen size at its drawable size, the UI's pixels.
    const Device& device = Device::current();
    const int width = device.screenWidth();
    const int height = device.screenHeight();
    glViewport(0, 0, width, height);
    // UI is layered by drawing order alone, so depth is neither tested nor written, and culling is
    // off so that mirrored or flipped elements still show.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so the target's coverage stays right: half-transparent UI
    // over an opaque pixel gives 0.5 + 1 × 0.5 = 1, where using source alpha there would give
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    const Matrix4x4 projection = Matrix4x4::orthographic(0.0f, static_cast<float>(width), 0.0f,
                                                         static_cast<float>(height), -1.0f, 1.0f);
    glUniformMatrix4fv(program_.location(Uniform::ViewProjection), 1, GL_FALSE, projection.data());
    glUniform1i(program_.location(Uniform::MainTexture), 0);
    glActiveTexture(GL_TEXTURE0);
    for (const UiDrawLayer& layer : list.layers()) {
        if (layer.canvas->drawingCamera() != camera) {
            continue;
        }
        // A layer is a range in the batch list shared by all layers; the batches in it are drawn
        // in list order, which decides what covers what.
        for (std::size_t b = layer.firstBatch; b < layer.firstBatch + layer.batchCount; ++b) {
            const UiDrawBatch& batch = list.batches()[b];
            if (batch.clipped) {
                glEnable(GL_SCISSOR_TEST);
                // The scissor box counts whole pixels from the bottom-left, the same origin as the
                // projection above. It stays in force for later draws, hence the explicit disable
                // for unclipped batches.
                glScissor(static_cast<GLint>(std::floor(batch.clip.x)),
                          static_cast<GLint>(std::floor(batch.clip.y)),
                          static_cast<GLsizei>(std::ceil(batch.clip.width)),
                          static_cast<GLsizei>(std::ceil(batch.clip.height)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glBindTexture(GL_TEXTURE_2D, textures_.get(batch.texture));
            // With an index buffer bound, the last argument is a byte offset, not a pointer:
            // firstIndex 6 becomes 24.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.firstIndex) *
                                                         sizeof(std::uint32_t)));
        }
    }
    // Scissoring and the depth mask also affect glClear, so leaving them set would spoil the next
    // clear as well as later draws.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

} // namespace engine
