// Build settings of the game: leaderboard identifiers, store addresses and the terms-of-use site.
// Every address and identifier the game hands to the outside world is defined here and nowhere else.
#pragma once

#include <array>
#include <string_view>

namespace game::settings {

// One set of leaderboard identifiers: the Android games-service board and the Game Center category.
struct LeaderboardIds {
    std::string_view google;
    std::string_view apple;
};

inline constexpr LeaderboardIds testLeaderboards{"CgkIgnarlTest_AQ", "gnarl.total.test"};
inline constexpr LeaderboardIds releaseLeaderboards{"CgkIgnarlRelease_AQ", "gnarl.total.release"};

// Store page of one title: the iOS address ("itms-apps", path /app/id<number>) and the Android
// address ("market", details page, query key id = package name). An empty text opens nothing.
struct StoreLink {
    std::string_view ios;
    std::string_view android;
};

// This game and its sibling titles, in the order of the store-link operations.
inline constexpr StoreLink storeBrisk{"itms-apps://itunes.apple.com/app/id1100000001", "market://details?id=com.gnarlworks.brisk"};
inline constexpr StoreLink storePimlow{"itms-apps://itunes.apple.com/app/id1100000002", "market://details?id=com.gnarlworks.gnarl"};
inline constexpr StoreLink storeElder{"itms-apps://itunes.apple.com/app/id1100000003", "market://details?id=com.gnarlworks.elder"};
inline constexpr StoreLink storeJestreel{"itms-apps://itunes.apple.com/app/id1100000004", "market://details?id=com.gnarlworks.jestreel"};
inline constexpr StoreLink storeWebjape{"itms-apps://itunes.apple.com/app/id1100000005", "market://details?id=com.gnarlworks.webjape"};
inline constexpr StoreLink storePixquip{"itms-apps://itunes.apple.com/app/id1100000006", "market://details?id=com.gnarlworks.pixquip"};
inline constexpr StoreLink storePixquip2{"itms-apps://itunes.apple.com/app/id1100000007", "market://details?id=com.gnarlworks.pixquip2"};
inline constexpr StoreLink storeBoxlark{"itms-apps://itunes.apple.com/app/id1100000008", "market://details?id=com.gnarlworks.boxlark"};
inline constexpr StoreLink storeGloam{"itms-apps://itunes.apple.com/app/id1100000009", "market://details?id=com.gnarlworks.gloam"};
inline constexpr StoreLink storeGloam2{"itms-apps://itunes.apple.com/app/id1100000010", "market://details?id=com.gnarlworks.gloam2"};
inline constexpr StoreLink storeDimwick{"itms-apps://itunes.apple.com/app/id1100000011", "market://details?id=com.gnarlworks.dimwick"};
inline constexpr StoreLink storeWestmark{"itms-apps://itunes.apple.com/app/id1100000012", "market://details?id=com.gnarlworks.westmark"};
inline constexpr StoreLink storeGoofrun{"itms-apps://itunes.apple.com/app/id1100000013", "market://details?id=com.gnarlworks.goofrun"};
inline constexpr StoreLink storeCrownjest{"itms-apps://itunes.apple.com/app/id1100000014", "market://details?id=com.gnarlworks.crownjest"};
// The second Westmark title has no iOS page.
inline constexpr StoreLink storeWestmark2{"", "market://details?id=com.gnarlworks.westmark2"};

// This game's Android store address, opened for rating.
inline constexpr std::string_view ratingAndroid = storePimlow.android;

// Scheme and host of the terms-of-use site; a language's page path follows it.
inline constexpr std::string_view termsBase = "https://www.gnarlworks.example";

// Page path of the terms of use for each language index (en, nl, fr, de, es, pt, it, sv, id, pl,
// tr, ru, ja, ko, zh-CN, zh-TW). Swedish is "se"; Japanese and Korean use the default page; both
// Chinese variants share one page.
inline constexpr std::array<std::string_view, 16> termsPaths{
    "/terms-of-use/",    "/terms-of-use-nl/", "/terms-of-use-fr/", "/terms-of-use-de/",
    "/terms-of-use-es/", "/terms-of-use-pt/", "/terms-of-use-it/", "/terms-of-use-se/",
    "/terms-of-use-id/", "/terms-of-use-pl/", "/terms-of-use-tr/", "/terms-of-use-ru/",
    "/terms-of-use/",    "/terms-of-use/",    "/terms-of-use-zh/", "/terms-of-use-zh/"};

}  // namespace game::settings
