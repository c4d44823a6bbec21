#pragma once

/// A level's goal in the catalogue is the rows of its file less the six that the field begins below them.
void everyGoalMatchesItsRows();
/// No two level buttons of the map, with their marks and best score, cover one another.
void noTwoMapButtonsOverlap();
/// Each rail row of a level has a train that comes while the row is in view.
void everyRailHasItsTrains();
