/*
 * Assembles the GLSL text of the shaders, each starting with header(). Stages are linked by the
 * names of their in and out variables: litVertex() feeds the lit, unlit and particle fragments,
 * skyVertex() feeds the sky and present fragments, and the depth pair passes nothing but position.
 * A renamed variable must therefore change on both sides, and a renamed uniform also in the code
 * that sets it. kFog goes between the header and the body, because GLSL needs declarations before
 * use.
 */
#include "engine/render/ShaderSources.h"

#include "engine/platform/GlDialect.h"

namespace engine {

namespace {

// Shared by every surface shader: fog by distance from the camera.
constexpr const char* kFog = R"(
uniform vec3 uFogColor;
uniform vec4 uFogParams; // mode (0 none, 1 linear, 2 exp, 3 exp squared), density, start, end
uniform vec3 uCameraPosition;

vec3 applyFog(vec3 color, vec3 worldPos) {
    float d = length(worldPos - uCameraPosition);
    float keep = 1.0;
    if (uFogParams.x > 2.5) {
        float k = uFogParams.y * d;
        keep = exp(-k * k);
    } else if (uFogParams.x > 1.5) {
        keep = exp(-uFogParams.y * d);
    } else if (uFogParams.x > 0.5) {
        keep = (uFogParams.w - d) / max(uFogParams.w - uFogParams.z, 0.001);
    }
    return mix(uFogColor, color, clamp(keep, 0.0, 1.0));
}
)";

} // namespace

// The version line must come first, as GLSL allows only comments and white space before #version.
// It must also end in its own newline, since the precision text follows directly. GLSL ES gives
// fragment floats and shadow samplers no default precision, so both are stated.
std::string ShaderSources::header() {
    return std::string(GlDialect::current().shaderVersionLine) +
           "precision highp float;\nprecision highp sampler2DShadow;\n";
}

// The attribute locations must match the vertex layout bound by the caller. Normals may leave here
// with any length, and the lit fragment normalizes them again. With texture scale 2 and offset
// 0.5, a coordinate of 0.25 becomes 1.0.
std::string ShaderSources::litVertex() {
    return header() + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uTextureTransform; // scale xy, offset zw

out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTextureTransform.xy + uTextureTransform.zw;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";
}

// Adds ambient light, sunlight, a highlight and emission, then fog. The ambient colour follows the
// normal's height: sky at 1, equator at 0, ground at -1. Glossiness g gives the exponent 2^(10g +
// 1), so 0 gives 2, 0.5 gives 64 and 1 gives 2048, and it also scales the highlight, so matt
// surfaces have none. uSunDirection must have unit length for these dot products to hold.
std::string ShaderSources::litFragment() {
    // uCameraPosition is used in the body but declared in kFog. The shadow lookup is pushed out by
    // one world texel where the surface faces the sun and by nearly three where it is grazed, and
    // 0.0008 is taken off the depth; without these, surfaces would speckle with their own shadow.
    // Points outside the map count as lit. With strength 0.6, full shadow leaves 0.4 of the
    // sunlight.
    return header() + kFog + R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;

uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uMainTexture;
uniform float uGlossiness;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;
uniform vec4 uShadowParams; // strength (0: no shadow), texel size, soft (1) or hard (0), world texel size

out vec4 fragColor;

float sunVisibility(vec3 n, float facing) {
    if (uShadowParams.x <= 0.0) {
        return 1.0;
    }
    // Push the lookup off the surface by a texel or two, more where the sun grazes it.
    float push = uShadowParams.w * (1.0 + 2.0 * (1.0 - facing));
    vec4 s = uShadowMatrix * vec4(vWorldPos + n * push, 1.0);
    vec3 c = s.xyz / s.w * 0.5 + 0.5;
    vec2 edge = abs(c.xy - 0.5) * 2.0;
    float outside = max(edge.x, edge.y);
    if (outside >= 1.0 || c.z >= 1.0) {
        return 1.0;
    }
    c.z -= 0.0008;
    float lit = 0.0;
    if (uShadowParams.z > 0.5) {
        // Eight taps round a disc; each is already a 2x2 filtered compare, which blurs the edge further.
        const vec2 taps[8] = vec2[8](vec2(-0.613, 0.617), vec2(0.170, -0.040), vec2(-0.299, 0.791),
                                     vec2(0.645, 0.493), vec2(-0.651, -0.717), vec2(0.421, 0.027),
                                     vec2(-0.817, -0.271), vec2(0.977, -0.108));
        float radius = 1.8 * uShadowParams.y;
        for (int i = 0; i < 8; ++i) {
            lit += texture(uShadowMap, vec3(c.xy + taps[i] * radius, c.z));
        }
        lit *= 0.125;
    } else {
        lit = texture(uShadowMap, c);
    }
    // Fade out towards the map's border so the shadow's reach does not show as a line.
    lit = mix(lit, 1.0, smoothstep(0.85, 1.0, outside));
    return mix(1.0, lit, uShadowParams.x);
}

void main() {
    vec4 base = texture(uMainTexture, vUv) * uColor * vColor;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    vec3 toSun = -uSunDirection;
    float facing = max(dot(n, toSun), 0.0);
    float sun = facing > 0.0 ? sunVisibility(n, facing) : 1.0;

    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y) : mix(uAmbientEquator, uAmbientGround, -n.y);
    vec3 toEye = normalize(uCameraPosition - vWorldPos);
    vec3 halfway = normalize(toSun + toEye);
    float shininess = exp2(10.0 * uGlossiness + 1.0);
    float highlight = pow(max(dot(n, halfway), 0.0), shininess) * uGlossiness * facing;

    vec3 color = base.rgb * (ambient + uSunColor * facing * sun) + uSunColor * highlight * sun + uEmission;
    fragColor = vec4(applyFog(color, vWorldPos), base.a);
}
)";
}

std::string ShaderSources::unlitFragment() {
    return header() + kFog + R"(
in vec3 vWorldPos;
in vec2 vUv;
in vec4 vColor;

uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uMainTexture;

out vec4 fragColor;

void main() {
    vec4 base = texture(uMainTexture, vUv) * uColor * vColor;
    fragColor = vec4(applyFog(base.rgb + uEmission, vWorldPos), base.a);
}
)";
}

// Takes no fog, so it needs no camera position. Emission is multiplied by alpha, so the clear rim
// of a sprite does not glow.
std::string ShaderSources::particleFragment() {
    return header() + R"(
in vec2 vUv;
in vec4 vColor;

uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uMainTexture;

out vec4 fragColor;

void main() {
    vec4 base = texture(uMainTexture, vUv) * uColor * vColor;
    fragColor = vec4(base.rgb + uEmission * base.a, base.a);
}
)";
}

// Position sits at location 0 as in litVertex(), so the same vertex buffers can serve both.
std::string ShaderSources::depthVertex() {
    return header() + R"(
layout(location = 0) in vec3 aPosition;

uniform mat4 uModel;
uniform mat4 uViewProjection;

void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";
}

// The body is empty because depth is written without it. No texture is read, so see-through texels
// would cast solid shadows.
std::string ShaderSources::depthFragment() {
    return header() + R"(
void main() {
}
)";
}

// Draw three vertices with no attributes: numbers 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3).
// Depth lands exactly on the far plane, so against a depth buffer cleared to 1 the test must
// accept equal values.
std::string ShaderSources::skyVertex() {
    return header() + R"(
out vec2 vNdc;

void main() {
    // One triangle that covers the screen, made from the vertex number alone.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";
}

// Turns -1 to 1 into texture coordinates 0 to 1, and writes alpha 1 whatever the source picture
// holds.
std::string ShaderSources::presentFragment() {
    return header() + R"(
in vec2 vNdc;

uniform sampler2D uMainTexture;

out vec4 fragColor;

void main() {
    fragColor = vec4(texture(uMainTexture, vNdc * 0.5 + 0.5).rgb, 1.0);
}
)";
}

// Finds each pixel's view direction by taking its far-plane point back to world space and
// subtracting the camera. Sky gradient, sun glow, clouds and sun disc are layered in that order,
// so the disc shows over clouds. The rotation turns the clouds alone; the sun stays where the
// light comes from.
std::string ShaderSources::skyFragment() {
    // Adding 0.12 to the height keeps the cloud division finite at the horizon. More cover lowers
    // the noise level where clouds begin: 0.5 starts them at 0.5 and 1 at 0. The sun size cosine
    // must stay below 1, because there both smoothstep edges meet and the result is undefined.
    return header() + R"(
in vec2 vNdc;

uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec4 uSkyParams; // rotation (radians), sun size (cosine), cloud cover, exposure

out vec4 fragColor;

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x), u.y);
}

float clouds(vec2 p) {
    float sum = 0.0;
    float amplitude = 0.55;
    for (int i = 0; i < 4; ++i) {
        sum += amplitude * noise(p);
        p = p * 2.03 + vec2(17.0, 9.0);
        amplitude *= 0.5;
    }
    return sum;
}

void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float c = cos(uSkyParams.x);
    float s = sin(uSkyParams.x);
    vec3 turned = vec3(c * dir.x - s * dir.z, dir.y, s * dir.x + c * dir.z);

    float h = dir.y;
    vec3 color = h >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(h, 0.45)) : mix(uSkyHorizon, uSkyGround, clamp(-h * 1.5, 0.0, 1.0));

    vec3 toSun = -uSunDirection;
    float towards = max(dot(dir, toSun), 0.0);
    color += uSunColor * (0.25 * pow(towards, 6.0) + 0.35 * pow(towards, 64.0));

    if (h > 0.0) {
        // Clouds on a flat layer overhead, thinning towards the horizon where the layer gets far away.
        vec2 p = turned.xz / (turned.y + 0.12) * 1.4;
        float n = clouds(p);
        float cover = uSkyParams.z;
        float amount = smoothstep(1.0 - cover, 1.25 - cover * 0.6, n) * smoothstep(0.0, 0.2, h);
        float shade = clamp(0.75 + 0.6 * (n - 0.5) + 0.3 * towards, 0.0, 1.0);
        vec3 cloudColor = mix(uSkyHorizon * 0.85, vec3(1.0), shade);
        color = mix(color, cloudColor, amount * 0.9);
    }

    float disc = smoothstep(uSkyParams.y, mix(uSkyParams.y, 1.0, 0.35), dot(dir, toSun));
    color = mix(color, vec3(1.0, 0.97, 0.88) * 1.2, disc);
    fragColor = vec4(color * uSkyParams.w, 1.0);
}
)";
}

} // namespace engine
