#pragma once

/// Each key that a template, a configuration file or the code names is in the sound library.
void everySoundKeyExists();
/// Each sound file belongs to an event, and each event has a file and a key of its own.
void everySoundIsInTheLibrary();

/// Each key that a template or the code names has an English text.
void everyTextKeyExists();
/// Each English key is used: by a template, a configuration or level file, a literal of the code, or a family
/// of keys that the code pieces together.
void everyTextKeyIsUsed();
/// Each language has the same keys as English, once each, with the same placeholders.
void everyLanguageIsComplete();

/// Each dialogue line and story event of the configuration has its texts, and each speaker a picture in the
/// dialogue panel with the emote that the line asks for.
void everyStoryRowIsComplete();

/// Each daily mission of the configuration has its texts, a kind that the missions' service can make and that
/// the game advances, a goal and a well-formed award.
void everyMissionRowIsComplete();
