#include "services/ServicesTypes.h"

#include "services/age_gate/AgeGateController.h"

void registerServicesTypes() {
    engine::registerType<AgeGateController>();
}
