#pragma once

#include <filesystem>

/// Each character of each language's texts, and of the fixed texts of the templates, is in the fonts that the
/// game gives that language, after Arabic is joined.
void everyCharacterHasAGlyph();
/// In every language and at every shape of screen, each label of each panel that shows a key holds its text
/// in its box, and one that shrinks its text to fit stays large enough to read at 540x960.
void everyLabelFitsItsBox();
/// The same for the panels that lie in `folder`, one of the content folders.
void everyLabelFitsItsBox(const std::filesystem::path& folder);
