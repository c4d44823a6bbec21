#pragma once

/// Something that hits the player and may be a web, which traps instead of killing.
class ISpiderWebWeapon {
public:
    virtual bool spiderWebBoolean() const = 0;

protected:
    ~ISpiderWebWeapon() = default;
};
