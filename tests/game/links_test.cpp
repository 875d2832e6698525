// Store links by platform, the rating link, the terms page by language and the date switch.
#include <gtest/gtest.h>

#include "game/All_Constants.hpp"
#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"
#include "game/Settings.hpp"
#include "game/SocialThings.hpp"
#include "runtime/runtime.hpp"

namespace {

using game::PhisicConstants;
using game::SSYLKI;
namespace settings = game::settings;

class LinksTest : public ::testing::Test {
protected:
    // The platform, language and date flags are static and would leak into the next test. This
    // body runs before the members are destroyed, so the runtime still exists during the reset.
    ~LinksTest() override {
        game::resetAllClassState();
    }
    // A reference to the opener's growing list, so the tests note its size before a call to tell
    // what that call added.
    const std::vector<std::string>& opened() const { return runtime.opener.opened(); }
    rt::Runtime runtime;
};

struct Link {
    const char* name;
    void (*open)();
    settings::StoreLink link;
};

// Each row pairs a function with the setting it must open. The test covers the rows listed here,
// so a new store link needs its own row.
const Link kLinks[] = {
    {"BRISK", &SSYLKI::ZRV_BRISK, settings::storeBrisk},
    {"PIMLOW", &SSYLKI::ZRV_PIMLOW, settings::storePimlow},
    {"ELDER", &SSYLKI::ZRV_ELDER, settings::storeElder},
    {"Jestreel", &SSYLKI::ZRV_Jestreel, settings::storeJestreel},
    {"Webjape", &SSYLKI::ZRV_Webjape, settings::storeWebjape},
    {"Pixquip", &SSYLKI::ZRV_Pixquip, settings::storePixquip},
    {"Pixquip2", &SSYLKI::ZRV_Pixquip2, settings::storePixquip2},
    {"Boxlark", &SSYLKI::ZRV_Boxlark, settings::storeBoxlark},
    {"Gloam", &SSYLKI::ZRV_Gloam, settings::storeGloam},
    {"Gloam2", &SSYLKI::ZRV_Gloam2, settings::storeGloam2},
    {"Dimwick", &SSYLKI::ZRV_Dimwick, settings::storeDimwick},
    {"Westmark", &SSYLKI::ZRV_Westmark, settings::storeWestmark},
    {"Goofrun", &SSYLKI::ZRV_Goofrun, settings::storeGoofrun},
    {"Crownjest", &SSYLKI::ZRV_Crownjest, settings::storeCrownjest},
    {"Westmark_2", &SSYLKI::ZRV_Westmark_2, settings::storeWestmark2},
};

TEST_F(LinksTest, EveryStoreLinkOpensThePlatformsAddress) {
    for (bool ios : {false, true}) {
        PhisicConstants::IS_IOS = ios;
        for (const Link& l : kLinks) {
            const size_t before = opened().size();
            l.open();
            const std::string_view want = ios ? l.link.ios : l.link.android;
            if (want.empty()) {
                // The second Westmark title has no iOS page: nothing opens.
                EXPECT_EQ(opened().size(), before) << l.name;
                continue;
            }
            // Must stop the test on failure: back() on an empty list is undefined, and on an old
            // list it would compare the previous link.
            ASSERT_EQ(opened().size(), before + 1) << l.name;
            EXPECT_EQ(opened().back(), want) << l.name;
            // A search limited to position 0 is a prefix test, so an address of the other
            // platform's kind fails even if the setting itself held it.
            EXPECT_EQ(opened().back().rfind(ios ? "itms-apps://" : "market://details?id=", 0), 0u) << l.name;
        }
    }
}

TEST_F(LinksTest, RatingOpensThisGamesAndroidPageOnAndroidOnly) {
    // iOS comes first, while the list is still empty, so an empty list proves that nothing was
    // opened.
    PhisicConstants::IS_IOS = true;
    game::SocialThings::MAKE_RAITING();
    EXPECT_TRUE(opened().empty());
    PhisicConstants::IS_IOS = false;
    game::SocialThings::MAKE_RAITING();
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], settings::storePimlow.android);
    EXPECT_FALSE(game::SocialThings::RET_DID_RATING());
}

TEST_F(LinksTest, TermsPageFollowsTheLanguageAtTheMomentOfTheCall) {
    const std::string base(settings::termsBase);
    // Both Chinese settings, 14 and 15, share one page. Values outside 0 to 15, here -3 and 16,
    // get the plain page, as do 12 and 13.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "/terms-of-use/"},     {1, "/terms-of-use-nl/"}, {7, "/terms-of-use-se/"},  {11, "/terms-of-use-ru/"},
        {12, "/terms-of-use/"},    {13, "/terms-of-use/"},   {14, "/terms-of-use-zh/"}, {15, "/terms-of-use-zh/"},
        {-3, "/terms-of-use/"},    {16, "/terms-of-use/"},
    };
    for (const auto& [language, path] : cases) {
        PhisicConstants::LANGUAGE_GAME = language;
        EXPECT_EQ(game::All_Constants::RETURN_TERM_OF_USE(), base + path) << language;
    }
}

TEST_F(LinksTest, DateSwitchIsSetFromSeptember2019On) {
    // Both the year and the month count: October 2015 sets the switch while August 2015 does not,
    // and January 2020 sets it despite its early month.
    const std::pair<const char*, bool> cases[] = {
        {"2019-08-31", false}, {"2019-09-01", true}, {"2015-10-15", true}, {"2015-08-01", false}, {"2020-01-01", true}};
    for (const auto& [date, set] : cases) {
        // Clears the flag between cases, so that a true left by one date cannot pass for the
        // result of the next.
        game::resetAllClassState();
        ASSERT_TRUE(runtime.clock.setDate(date));
        SSYLKI::KOSTRY_RIABIN();
        EXPECT_EQ(SSYLKI::QUIBBLETON_BOO, set) << date;
    }
}

}  // namespace
