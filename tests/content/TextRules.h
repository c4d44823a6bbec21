#pragma once

/// Each character of each language's texts, and of the fixed texts of the templates, is in the fonts that the
/// game gives that language, after Arabic is joined.
void everyCharacterHasAGlyph();
