#pragma once

#include "engine/scene/Component.h"

/// One row of the field.
// TODO: its tiles, pieces and movers. So far it only marks the row's object.
class TerrainSlice : public engine::Component {};
