#pragma once

namespace engine {

class CircleCollider;

/// Lets a component hear what touches the colliders of its own object, while it is active and enabled.
///
/// A callback may move, disable or destroy anything.
class ContactListener {
public:
    /// `other` has come to overlap, or one of the two has been enabled while they overlap.
    virtual void onContactBegin(CircleCollider& /*other*/) {}
    /// On every later step for which they still overlap.
    virtual void onContactStay(CircleCollider& /*other*/) {}
    /// They have parted, or one of them has been disabled. Not called when one has been destroyed.
    virtual void onContactEnd(CircleCollider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

} // namespace engine
