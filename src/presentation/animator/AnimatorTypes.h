#pragma once

/// Makes the curve animators and all their kinds known to templates.
void registerAnimatorTypes();
