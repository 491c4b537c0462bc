#include "host/Scene.h"

#include <algorithm>
#include <cmath>

#include <opencv2/core.hpp>

// A small ray tracer. x runs to the right, y up from the floor and z away from the eye; colours are linear light.
namespace vorlane::host {
namespace {

using Vector = cv::Point3f;
using Colour = cv::Vec3f;

constexpr float kGamma = 2.2f;
constexpr int kSamples = 13;

const Vector kEye = {0, 1.7f, -9};
const Vector kToLight = {-0.58f, 0.62f, -0.53f};
const Colour kLight = {1.0f, 0.9f, 0.76f};
const Colour kWood = {0.24f, 0.14f, 0.07f};
const Colour kDusk = {0.12f, 0.40f, 0.62f};

constexpr float kWallZ = 3;
constexpr float kSphereRadius = 1.18f;
const Vector kSphere = {-1.45f, kSphereRadius, 0};
const cv::Rect2f kCard = {0.55f, 0, 3.2f, 2.1f};
constexpr float kCardZ = 0.6f;

constexpr int kLamps = 9;
constexpr float kLampRadius = 0.06f;
const Colour kLampLight = {1.0f, 0.5f, 0.16f};

/// Coded values: skin, earth and sky above, the six hues below.
constexpr float kPatches[2][6][3] = {
    {{.44, .29, .22}, {.80, .60, .50}, {.88, .52, .18}, {.33, .44, .24}, {.38, .52, .70}, {.44, .30, .54}},
    {{.76, .17, .18}, {.93, .80, .16}, {.22, .62, .30}, {.10, .60, .68}, {.17, .26, .68}, {.76, .28, .58}},
};

float square(float value) { return value * value; }
float length(Vector vector) { return std::sqrt(vector.dot(vector)); }
Vector unit(Vector vector) { return vector / length(vector); }
Vector mirrored(Vector ray, Vector normal) { return ray - 2 * ray.dot(normal) * normal; }

/// Rises smoothly from 0 at `-softness` to 1 at `softness`.
float edge(float distance, float softness) {
    const float t = std::clamp(0.5f + 0.5f * distance / softness, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Colour decoded(float red, float green, float blue) {
    return {std::pow(red, kGamma), std::pow(green, kGamma), std::pow(blue, kGamma)};
}

float wire_height(float x) { return 3.72f + 0.03f * square(x - 1.1f); }

Vector lamp(int index) {
    const float x = 1.04f * index - 3.7f;
    return {x, wire_height(x) - 0.15f, kWallZ};
}

/// How much of the main light gets past the sphere and the card. A shadow softens with its length.
float unshadowed(Vector point) {
    const float along = std::max((kSphere - point).dot(kToLight), 0.0f);
    float light = edge(length(point + along * kToLight - kSphere) - kSphereRadius, 0.02f + 0.16f * along);
    if (const float reach = (kCardZ - point.z) / kToLight.z; reach > 0) {
        const Vector at = point + reach * kToLight;
        const float inside = std::min({at.x - kCard.x, kCard.br().x - at.x, kCard.br().y - at.y});
        light *= edge(-inside, 0.02f + 0.16f * reach);
    }
    return light;
}

Colour wall(Vector point) {
    const float glow = std::exp(-square((point.x + 0.2f) / 3.4f) - square((point.y - 0.3f) / 2.3f));
    Colour colour = kDusk * (0.006f + 0.62f * glow);
    for (int i = 0; i < kLamps; ++i) {
        const Vector to_lamp = lamp(i) - point;
        colour += kLampLight * (0.0045f * std::pow(to_lamp.dot(to_lamp) + 0.06f, -1.5f));
    }
    return colour;
}

Colour floor(Vector point) {
    const float pool = std::exp(-square((point.x + 0.3f) / 2.5f) - square((point.z + 0.1f) / 1.7f));
    const Vector to_sphere = kSphere - point;
    const float open_sky = 1 - std::pow(kSphereRadius / length(to_sphere), 3.0f);
    return kWood * (pool * unshadowed(point)) + kDusk * ((0.004f + 0.012f * pool) * open_sky);
}

Colour sphere(Vector normal, Vector ray) {
    const float lit = std::max(0.92f * normal.dot(kToLight) + 0.08f, 0.0f);
    const float glint = std::pow(std::max(mirrored(ray, normal).dot(kToLight), 0.0f), 90.0f);
    const float bounce = square(0.5f - 0.5f * normal.y) * edge(normal.y + 0.8f, 0.25f);
    return kLight * (0.86f * std::pow(lit, 1.7f) + 0.7f * glint + 0.02f * bounce) + kDusk * (0.012f * (1 + normal.y));
}

/// The card is not shaded, so its values reach the picture as they are: each step is the middle of a sixteenth.
Colour card(float x, float y) {
    constexpr float kMargin = 0.13f, kGutter = 0.035f;
    const float across = (x - kMargin) / (kCard.width - 2 * kMargin);
    if (across >= 0 && across < 1 && y > kMargin && y < 0.86f) {
        const float grey = (std::floor(across * 16) + 0.5f) / 16;
        return decoded(grey, grey, grey);
    }
    const float pitch = (kCard.width - 2 * (kMargin - kGutter)) / 6;
    const float column = (x - kMargin + kGutter) / pitch;
    const float row = (kCard.height - kMargin + kGutter - y) / pitch;
    const auto on_patch = [&](float position, int count) {
        return position > 0 && position < count &&
               std::abs(position - std::floor(position) - 0.5f) < 0.5f - kGutter / pitch;
    };
    if (!on_patch(column, 6) || !on_patch(row, 2)) return decoded(0.058f, 0.058f, 0.064f);
    const float* patch = kPatches[static_cast<int>(row)][static_cast<int>(column)];
    return decoded(patch[0], patch[1], patch[2]);
}

/// The wall with the lamps and their wire.
Colour garland(Vector point) {
    const Vector bulb = lamp(std::clamp(cvRound((point.x - lamp(0).x) / (lamp(1).x - lamp(0).x)), 0, kLamps - 1));
    const float distance = length(point - bulb) / kLampRadius;
    if (distance < 1) return kLampLight * (2 + 8 * (1 - square(distance)));
    const float above_wire = point.y - wire_height(point.x);
    const bool socket = std::abs(point.x - bulb.x) < 0.022f && point.y > bulb.y && above_wire < 0;
    return wall(point) * (socket || std::abs(above_wire) < 0.007f ? 0.2f : 1.0f);
}

/// The floor and the sphere are polished: they mirror more at a grazing angle.
Colour trace(Vector origin, Vector ray, int bounces) {
    const auto at_depth = [&](float z) { return origin + ray * ((z - origin.z) / ray.z); };
    const auto polished = [&](Colour own, Vector point, Vector normal, float gloss) {
        if (bounces == 0) return own;
        const float share = gloss * (0.03f + 0.97f * square(square(1 + ray.dot(normal))));
        return own * (1 - share) + trace(point + 1e-3f * normal, mirrored(ray, normal), bounces - 1) * share;
    };

    // From wherever it is seen here, nothing stands before the sphere.
    const Vector to_centre = kSphere - origin;
    const float along = to_centre.dot(ray);
    const float depth_squared = square(kSphereRadius) - to_centre.dot(to_centre) + square(along);
    if (along > 0 && depth_squared > 0) {
        const Vector point = origin + ray * (along - std::sqrt(depth_squared));
        const Vector normal = unit(point - kSphere);
        return polished(sphere(normal, ray), point, normal, 0.6f);
    }
    if (ray.z > 0 && origin.z < kCardZ) {
        const Vector point = at_depth(kCardZ);
        if (kCard.contains({point.x, point.y})) return card(point.x - kCard.x, point.y);
    }
    if (ray.y < 0) {
        const Vector point = origin - ray * (origin.y / ray.y);
        if (point.z < kWallZ) return polished(floor(point), point, {0, 1, 0}, 0.55f * edge(point.z + 0.7f, 2));
    }
    if (ray.z <= 0) return {};
    return garland(at_depth(kWallZ));
}

/// Samples are clipped before they are averaged, or the lamps would keep their jagged edges.
Pixel pixel(int x, int y, int width, int height) {
    Colour sum;
    for (int i = 0; i < kSamples; ++i) {
        // A Fibonacci lattice: no two samples share a row or a column.
        const float right = (x + (i + 0.5f) / kSamples) / width - 0.5f;
        const float down = (y + (i * 8 % kSamples + 0.5f) / kSamples) / height - 0.5f;
        const Colour sample = trace(kEye, unit({0.96f * right, -0.54f * down - 0.02f, 1}), 1);
        for (int channel = 0; channel < 3; ++channel) sum[channel] += std::min(sample[channel], 1.0f);
    }
    const auto coded = [&](int channel) { return std::pow(sum[channel] / kSamples, 1 / kGamma); };
    return {coded(0), coded(1), coded(2), 1};
}

}  // namespace

Picture test_scene(int width, int height) {
    Picture picture(width, height);
    cv::parallel_for_({0, height}, [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            for (int x = 0; x < width; ++x) picture.at(x, y) = pixel(x, y, width, height);
        }
    });
    return picture;
}

}  // namespace vorlane::host
