#pragma once

/// A foe that a sword or a charge can destroy.
class IInterfaceForKilling {
public:
    virtual void Kill() = 0;

protected:
    ~IInterfaceForKilling() = default;
};
