"""Each module here names a FOLDER of content/Audio and lists the SOUNDS that go into it."""
