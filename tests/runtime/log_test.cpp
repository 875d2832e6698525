#include <gtest/gtest.h>

#include <regex>

#include "runtime/log.hpp"
#include "services_util.hpp"

namespace rt {
namespace {

struct MaskCase {
    const char* in;
    const char* out;
};

TEST(MaskSecrets, MasksSecretValuesAndQueriesOnly) {
    const MaskCase cases[] = {
        {R"({"token":"abc"})", R"({"token":"***"})"},
        {R"({"authToken" : "a\"b", "x":1})", R"({"authToken" : "***", "x":1})"},
        {R"({"accessToken":"A","idToken":"B","socialToken":"C","rewardToken":"D"})",
         R"({"accessToken":"***","idToken":"***","socialToken":"***","rewardToken":"***"})"},
        {R"({"password":"p","clientSecret":"s","level":"3"})", R"({"password":"***","clientSecret":"***","level":"3"})"},
        {R"({"socialToken":12345,"n":2})", R"({"socialToken":***,"n":2})"},
        {R"({"token":null,"tokens":{"a":1}})", R"({"token":null,"tokens":{"a":1}})"},
        {R"(ffiLogin("{\"idToken\":\"xyz\",\"id\":\"7\"}"))", R"(ffiLogin("{\"idToken\":\"***\",\"id\":\"7\"}"))"},
        {"accessToken=abc&next=1", "accessToken=***&next=1"},
        {"IDTOKEN=xyz; other=1", "IDTOKEN=***; other=1"},
        {"password: hunter2 ok", "password: *** ok"},
        {"https://h.example/p?a=1&b=2 tail", "https://h.example/p?*** tail"},
        {R"({"url":"https://h/p?token=abc#top"})", R"({"url":"https://h/p?***#top"})"},
        {"open http://h/x#frag", "open http://h/x#frag"},
        {"token refreshed, levelStart", "token refreshed, levelStart"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        std::string once = maskSecrets(c.in);
        EXPECT_EQ(once, c.out);
        EXPECT_EQ(maskSecrets(once), once);  // masking twice changes nothing
    }
}

TEST(MaskSecrets, UnterminatedValueIsMaskedToTheEnd) {
    EXPECT_EQ(maskSecrets(R"({"token":"abc)"), R"({"token":"***)");
}

TEST(Trace, LinesCarryFrameCategoryAndMaskedOneLineText) {
    uint64_t frame = 7;
    Trace trace([&] { return frame; });
    std::vector<std::string> echoed;
    trace.setEcho([&](const std::string& l) { echoed.push_back(l); });
    trace.add("native", R"(ext ffiX("{\"token\":\"t\"}") -> none)");
    frame = 8;
    trace.add("log", "two\nlines");
    trace.add("tick", "");
    ASSERT_EQ(trace.lines().size(), 3u);
    EXPECT_EQ(trace.lines()[0], R"(7 native ext ffiX("{\"token\":\"***\"}") -> none)");
    EXPECT_EQ(trace.lines()[1], "8 log two\\nlines");
    EXPECT_EQ(trace.lines()[2], "8 tick");
    EXPECT_EQ(echoed, trace.lines());
    EXPECT_EQ(trace.find(std::regex("^8 log")), 1);
    EXPECT_EQ(trace.find(std::regex("^7"), 1), -1);
}

TEST(Log, LinesAreMaskedAndReachTraceAndNativeLog) {
    services_test::TempDir dir;
    Trace trace([] { return uint64_t{3}; });
    Log log(trace);
    ASSERT_TRUE(log.openNativeLog(dir / "native.log"));
    log.line("user password=secret1");
    log.native("io.ext", R"({"authToken":"zz"})");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"user password=***"});
    ASSERT_EQ(trace.lines().size(), 2u);
    EXPECT_EQ(trace.lines()[0], "3 log user password=***");
    EXPECT_EQ(trace.lines()[1], R"(3 nativelog io.ext {"authToken":"***"})");
    EXPECT_EQ(services_test::readFile(dir / "native.log"), "io.ext {\"authToken\":\"***\"}\n");
}

TEST(AddressOpener, RecordsAndTracesAddressesAndRefusesEmpty) {
    Trace trace([] { return uint64_t{5}; });
    Log log(trace);
    AddressOpener opener(log, trace);
    EXPECT_FALSE(opener.open(""));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(opener.open("https://store.example/app?id=1;rm -rf ~"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://store.example/app?id=1;rm -rf ~"});
    EXPECT_EQ(trace.find(std::regex("^5 open https://store.example/app\\?\\*\\*\\* -rf ~$")), 1);
    EXPECT_EQ(trace.lines().size(), 2u);  // the refusal's log line and the open line
}

}  // namespace
}  // namespace rt
