#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Cosine and sine of an angle in radians. Almost every object of the game is unrotated, so
// a zero angle skips the library calls: cos(+-0) is 1 and sin(+-0) is the zero itself, so
// the results are the same bits and every product built from them stays as it was.
struct CosSin {
    float c, s;
    explicit CosSin(float radians)
        : c(radians == 0 ? 1.f : std::cos(radians)), s(radians == 0 ? radians : std::sin(radians)) {}
};

Vec3 Rotate(const Vec3& v, float degrees) {
    const CosSin t(degrees * kPi / 180.f);
    return {v.x * t.c - v.y * t.s, v.x * t.s + v.y * t.c, v.z};
}

}  // namespace

Vec3 Transform::TransformPoint(const Vec3& local) const {
    Vec3 p{local.x * localScale.x, local.y * localScale.y, local.z};
    p = Rotate(p, localRotation) + localPosition;
    if (auto* parent = owner_.parent()) return parent->transform().TransformPoint(p);
    return p;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    Vec3 p = world;
    if (auto* parent = owner_.parent()) p = parent->transform().InverseTransformPoint(world);
    p = Rotate(p - localPosition, -localRotation);
    return {localScale.x != 0 ? p.x / localScale.x : 0, localScale.y != 0 ? p.y / localScale.y : 0, p.z};
}

Vec3 Transform::position() const {
    if (auto* parent = owner_.parent()) return parent->transform().TransformPoint(localPosition);
    return localPosition;
}

void Transform::SetPosition(const Vec3& world) {
    if (auto* parent = owner_.parent())
        localPosition = parent->transform().InverseTransformPoint(world);
    else
        localPosition = world;
}

float Transform::rotation() const {
    float r = localRotation;
    for (auto* p = owner_.parent(); p; p = p->parent()) r += p->transform().localRotation;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    float parentRot = 0;
    for (auto* p = owner_.parent(); p; p = p->parent()) parentRot += p->transform().localRotation;
    localRotation = worldDegrees - parentRot;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (auto* p = owner_.parent(); p; p = p->parent()) {
        s.x *= p->transform().localScale.x;
        s.y *= p->transform().localScale.y;
        s.z *= p->transform().localScale.z;
    }
    return s;
}

void Transform::TranslateLocalX(float distance) {
    const CosSin t(rotation() * kPi / 180.f);
    SetPosition(position() + Vec3{t.c * distance, t.s * distance, 0});
}

void Transform::TranslateLocalY(float distance) {
    const CosSin t(rotation() * kPi / 180.f);
    SetPosition(position() + Vec3{-t.s * distance, t.c * distance, 0});
}

}  // namespace engine
