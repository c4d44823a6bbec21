#pragma once

#include "devtools/webapi/GoogleAPIRequest.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {
struct HttpResponse;
}

/// One spreadsheet to read, and which of its tabs.
struct GoogleDocUri {
    std::string name;
    std::string googleDocID;
    bool publishedDoc = false;
    /// Each a tab's numeric id, as text, or its title.
    std::vector<std::string> sheetIds{"0"};
};

/// A client for the web APIs of the developers' own tooling: configuration spreadsheets, store listings and
/// builds, and achievements. Nothing in the game calls it.
///
/// It authorises as a service account: it signs a token request with the key of the account's key store,
/// trades it at the token endpoint for an access token, keeps that until five minutes before it expires, and
/// sends every request with it. Requests go out on the game's HTTP client and answer in a later frame, as
/// routines of this component; with `blocking` they are answered on the calling thread before they return,
/// for tools that run no frames. Addresses, identity and key come from `webApiSettings()`.
///
/// Every callback runs once, unless the controller is destroyed first. A failure reaches it with `success`
/// false and a line that says why, which is also logged. Neither a token nor the key store's password is ever
/// logged.
class GoogleAPIController : public engine::Component {
public:
    /// The answer's text, or why there is none.
    using Answer = std::function<void(const std::string& text, bool success)>;
    using Claim = std::variant<std::string, std::int64_t>;
    using Claims = std::vector<std::pair<std::string, Claim>>;

    static void describe(engine::Type<GoogleAPIController>& type);

    /// The component of the active object "GoogleAPIController", else of "ConfigurationController"; without
    /// either, one on a new object of the first name that outlives scene loads.
    static engine::Ref<GoogleAPIController> Instance();

    bool ready() const;
    /// Answers at once when `ready`; otherwise once a new token has come, or could not be had.
    void whenReady(Answer readyCall);
    /// Asks for a new token. `followupRequest` is sent with it once it comes; on any failure its callback
    /// hears that, once.
    void authenticate(std::shared_ptr<GoogleAPIRequest> followupRequest, Answer doneCallback);
    /// Sends `request` with the token, getting one first when none is ready.
    void makeRequest(GoogleAPIRequest request);

    /// The signed JSON Web Token (RS256) of the claims, in their order. Nothing, with the error logged, when
    /// the key store cannot sign.
    std::optional<std::string> createJWT(const Claims& claims) const;
    /// The signature of the text by the key store's key, in `encodeBase64`. Throws `SigningError`.
    std::string RsaSign(std::string_view data) const;
    static std::string encodeBase64(std::string_view bytes);
    /// The standard alphabet; nothing when `text` is not Base64.
    static std::optional<std::string> decodeBase64(std::string_view text);
    static double getUtcUnixTimestamp();

    /// Sends `request` as it stands, on the client or on this thread. For `GoogleAPIRequest::send`.
    void transmit(GoogleAPIRequest request, std::shared_ptr<GoogleAPIRequest> followup);

    // Spreadsheets. Each tab becomes its rows, one a line, each cell followed by a TAB. The callback gets the
    // tabs' texts joined in the order asked, or a failure when any tab, the spreadsheet's description or the
    // authorisation fails.

    static void requestSpreadsheet(const std::string& sheetID, std::vector<std::string> tabIDs,
                                   Answer callback);
    static void requestSpreadsheet(std::vector<GoogleDocUri> googleDocList, Answer callback);
    /// Tabs by title.
    void requestSpreadsheetByName(const std::string& sheetID, std::vector<std::string> tabIDs,
                                  Answer callback);
    /// The raw values answer of one tab, by title.
    void requestSpreadsheetTab(const std::string& sheetID, const std::string& tabID, Answer callback);
    /// The raw description of the spreadsheet, which maps tab ids to titles.
    void requestSpreadsheetMapping(const std::string& sheetID, Answer callback);
    /// Nothing, with the error logged, when `inputSheetJson` is not a values answer whose cells are all text.
    static std::optional<std::string> sheetJsonToFlatFile(std::string_view inputSheetJson);

    // The app-publishing API. Listing and track data are the caller's JSON. Files are read when the call is
    // made.

    static void createGooglePlayEdit(const std::string& packageName, Answer callback);
    static void commitGooglePlayEdit(const std::string& packageName, const std::string& editId,
                                     Answer callback);
    static void updateGooglePlayListing(const std::string& packageName, const std::string& editId,
                                        const std::string& language, std::string listingData,
                                        Answer callback);
    static void deleteGooglePlayImages(const std::string& packageName, const std::string& editId,
                                       const std::string& language, const std::string& imageType,
                                       Answer callback);
    static void uploadGooglePlayImage(const std::string& packageName, const std::string& editId,
                                      const std::string& language, const std::string& imageType,
                                      const std::string& imagePath, Answer callback);
    static void uploadGooglePlayAPK(const std::string& packageName, const std::string& editId,
                                    const std::string& apkPath, Answer callback);
    static void updateGooglePlayAPKListing(const std::string& packageName, const std::string& editId,
                                           std::int32_t versionCode, const std::string& language,
                                           std::string listingData, Answer callback);
    static void updateGooglePlayTrack(const std::string& packageName, const std::string& editId,
                                      const std::string& track, std::string trackData, Answer callback);

    // The games-configuration API. Achievement data is the caller's JSON.

    static void requestAllAchievements(const std::string& applicationID, Answer callback);
    static void updateAchievement(const std::string& achievementID, std::string achievementData,
                                  Answer callback);
    static void insertAchievement(const std::string& applicationID, std::string achievementData,
                                  Answer callback);
    static void uploadAchievementIcon(const std::string& achievementId, const std::string& imagePath,
                                      Answer callback);

    // Paths under the hosts. {0} to {3} are the arguments in order, each escaped as URI data.

    static constexpr std::string_view sheetsURI = "v4/spreadsheets/";
    static constexpr std::string_view sheetsCommandAllValues = "/values/";
    static constexpr std::string_view gpEditInsert = "androidpublisher/v2/applications/{0}/edits";
    static constexpr std::string_view gpEditCommit = "androidpublisher/v2/applications/{0}/edits/{1}:commit";
    static constexpr std::string_view gpListingUpdate =
        "androidpublisher/v2/applications/{0}/edits/{1}/listings/{2}";
    static constexpr std::string_view gpImageDeleteAll =
        "androidpublisher/v2/applications/{0}/edits/{1}/listings/{2}/{3}";
    static constexpr std::string_view gpImageUpload =
        "upload/androidpublisher/v2/applications/{0}/edits/{1}/listings/{2}/{3}?uploadType=media";
    static constexpr std::string_view gpAPKUpload =
        "upload/androidpublisher/v2/applications/{0}/edits/{1}/apks?uploadType=media";
    static constexpr std::string_view gpAPKListingUpdate =
        "androidpublisher/v2/applications/{0}/edits/{1}/apks/{2}/listings/{3}";
    static constexpr std::string_view gpTrackUpdate =
        "androidpublisher/v2/applications/{0}/edits/{1}/tracks/{2}";
    static constexpr std::string_view gpgsAchievementsList =
        "games/v1configuration/applications/{0}/achievements";
    static constexpr std::string_view gpgsAchievementsUpdate = "games/v1configuration/achievements/{0}";
    static constexpr std::string_view gpgsImageUpload =
        "upload/games/v1configuration/images/{0}/imageType/{1}?uploadType=media";

    /// A token is given up this many seconds before it expires.
    static constexpr std::int32_t tokenReserveSeconds = 300;

    bool blocking = false;
    std::optional<GoogleAuthToken> token;
    /// Unix seconds after which `token` is no longer used.
    double tokenExpiryTime = 0;

    /// Runs `start`, which begins an operation. Should it throw, the error is logged after `prefix` (after
    /// the plain one for a missing setting), and `callback` hears of it.
    static void startOperation(const Answer& callback, std::string_view prefix,
                               const std::function<void()>& start);

private:
    static void readDocument(const std::string& sheetID, const std::vector<std::string>& tabIDs,
                             Answer callback);

    engine::Routine makeRequestAsync(GoogleAPIRequest request, std::shared_ptr<GoogleAPIRequest> followup);
    void answer(const GoogleAPIRequest& request, const platform::HttpResponse& response,
                std::shared_ptr<GoogleAPIRequest> followup) const;
    void tokenDidAnswer(const std::string& text, bool success,
                        const std::shared_ptr<GoogleAPIRequest>& followup, const Answer& doneCallback);
    void sendWithToken(GoogleAPIRequest request);
};
