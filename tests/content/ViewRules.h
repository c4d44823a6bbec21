#pragma once

/// Each view has a show and a hide animation that end, and a menu id from one of the UI manager's catalogues.
void everyViewIsComplete();
/// In the UI manager's catalogues no name is empty, and no name or id stands twice.
void everyCatalogueIsWellFormed();
