#pragma once

/// Each key that a template, a configuration file or the code names is in the sound library.
void everySoundKeyExists();
/// Each sound file belongs to an event, and each event has a file and a key of its own.
void everySoundIsInTheLibrary();

/// Each key that a template or the code names has an English text.
void everyTextKeyExists();
/// Each language has the same keys as English, once each, with the same placeholders.
void everyLanguageIsComplete();
