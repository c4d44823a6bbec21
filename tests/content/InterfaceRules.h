#pragma once

/// Each template in "UI" has a mover, a screen component and no other path than its own.
void everyPanelCanBeShown();
/// Each button takes its sound from `SoundOnClickButton`, so that the sound switch silences it.
void everyButtonSounds();
/// A label that is written with a bare number in it keeps its direction in Arabic.
void everyNumberLabelIsLocked();
