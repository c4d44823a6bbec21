#pragma once

#include "core/random/SharedRandom.h"

/// The random source of loot, dice and list picks. Level generation has its own.
class OrvelRandom : public SharedRandom<OrvelRandom> {};
