#pragma once

/// The client of the game's backend.
///
/// TODO: the login, the action queue and the server functions.
class PlayFabController {
public:
    /// Logged in, with the internet in reach.
    static bool PlayfabIsVeryReady() { return false; }

    /// The first-time tutorial has been completed on this device.
    static bool FTUECompletedLocally();
};
