// Position, z rotation and scale of an object relative to its parent, and the world
// transform derived from the parent chain. 2D affine in x/y; z is carried through
// unscaled as a depth value.
#pragma once

#include "engine/core/Types.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition;
    float localRotation = 0;  // degrees about z, counter-clockwise
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;  // world position
    void SetPosition(const Vec3& world);
    float rotation() const;  // world z rotation in degrees
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;  // product of the scales up the chain

    // Maps a point from this object's local space into world space and back.
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    // Moves along the object's own x axis (its rotation applied) by distance world units.
    void TranslateLocalX(float distance);
    void TranslateLocalY(float distance);

private:
    GameObject& owner_;
};

}  // namespace engine
