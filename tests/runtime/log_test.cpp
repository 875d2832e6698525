#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "runtime/log.hpp"
#include "runtime/opener.hpp"
#include "services_util.hpp"
#include "tests/support/mask_cases.hpp"

namespace rt {
namespace {

TEST(MaskSecrets, EachHostileShapeLosesItsSecret) {
    for (const auto& c : mask_cases::hostile()) {
        SCOPED_TRACE(c.in);
        const std::string once = maskSecrets(c.in);
        EXPECT_EQ(once, c.out);
        for (const std::string& secret : c.secrets) EXPECT_EQ(once.find(secret), std::string::npos) << secret;
        EXPECT_EQ(maskSecrets(once), once);  // masking twice changes nothing
    }
}

TEST(MaskSecrets, TextWithoutSecretsComesBackByteForByte) {
    for (const std::string& text : mask_cases::harmless()) {
        SCOPED_TRACE(text);
        EXPECT_EQ(maskSecrets(text), text);
    }
}

TEST(MaskSecrets, IsIdempotentOnTextsMadeToConfuseIt) {
    // Keys and values that fold into each other once a value is gone: what a second pass sees
    // is what the first pass read its keys from.
    const char* texts[] = {
        R"(Token:"\\"token":/)",
        R"("a" tokens=["b"]x":"V")",
        R"({"a":1,"b tokens=["x"]y":"V"})",
        R"({"tokens":["x" token]":"V"})",
        R"(token=="V" token ="x" token=>y)",
        R"(\\\"token\\\":\\\"V\\\"\" "secret":)",
        "\"token\":\"\\",
        "token:\\",
        R"({"cookie":[{"a":"]"},"}"],"n":1})",
        R"(password: "a\"b" next: 1)",
        "Authorization:\n Bearer\n",
        R"("x":"a?pwd=1&b=\"c\"","d":"e")",
    };
    for (const char* t : texts) {
        SCOPED_TRACE(t);
        const std::string once = maskSecrets(t);
        EXPECT_EQ(maskSecrets(once), once);
    }
}

TEST(MaskSecrets, IsIdempotentOnTextsPiecedFromItsOwnSyntax) {
    // Quotes at several escape levels, separators, brackets, names and masks in random order.
    const char* pieces[] = {"\"", "\\", "\\\"", ":", "=", "token", "x", " ", "\n", "{", "}", "[", "]", ",", "'",
                            "Cookie", "Bearer", "***", "*", "%6B", "to", "ken", "&", "?", "==", "::", "//", "\\n",
                            "u0074", "null", "1"};
    std::mt19937 random(7);
    for (int i = 0; i < 50000; ++i) {
        std::string text;
        for (size_t n = random() % 16; n > 0; --n) text += pieces[random() % std::size(pieces)];
        const std::string once = maskSecrets(text);
        ASSERT_EQ(maskSecrets(once), once) << text;
    }
}

TEST(MaskSecrets, ValuesOfEveryKindInsideEscapedJsonLoseTheirWholeValue) {
    // The same secrets, carried one to four string levels deep.
    for (int depth = 1; depth <= 4; ++depth) {
        SCOPED_TRACE(depth);
        std::string text = R"({"n":1,"refresh_token":"V1","apiKey":12345,"tokens":["V2",{"x":"V3"}],"s":{"secret":{"v":"V4"}}})";
        std::string want = R"({"n":1,"refresh_token":"***","apiKey":***,"tokens":***,"s":{"secret":***}})";
        for (int d = 0; d < depth; ++d) {
            text = mask_cases::carried(text);
            want = mask_cases::carried(want);
        }
        EXPECT_EQ(maskSecrets(text), want);
    }
}

TEST(MaskSecrets, NamesMetAgainAreJudgedByTheirWholeName) {
    // Records that repeat their names, secret ones beside look-alikes of the same length and the
    // same first and last byte, around the lengths the masking treats apart, and more names of
    // one length than it remembers; the order turns from record to record. Each name is judged
    // as if met for the first time.
    std::vector<std::pair<std::string, bool>> names = {
        {"xtokenxxxxxxxxx", true},   {"xtakenxxxxxxxxx", false},  {"xtokenxxxxxxxxxx", true},
        {"xtakenxxxxxxxxxx", false}, {"a" + std::string("token") + std::string(23, 'b') + "z", true},
        {"a" + std::string("taken") + std::string(23, 'b') + "z", false},
        {"a" + std::string("token") + std::string(24, 'b') + "z", true},
        {"a" + std::string("taken") + std::string(24, 'b') + "z", false},
        {"pwd", true},  {"pwe", false}, {"id", false}, {"", false}, {R"(to\u006ben)", true}, {R"(to\u006bex)", false},
    };
    for (int i = 0; i < 600; ++i) names.emplace_back("k" + std::to_string(1000 + i) + (i % 2 ? "token" : "taken"), i % 2);
    std::string text = "[", want = "[";
    for (size_t r = 0; r < 60; ++r) {
        text += r ? ",{" : "{";
        want += r ? ",{" : "{";
        for (size_t k = 0; k < names.size(); ++k) {
            const auto& [name, secret] = names[(k + r) % names.size()];
            const std::string head = (k ? ",\"" : "\"") + name + "\":";
            text += head + "\"v\"";
            want += head + (secret ? "\"***\"" : "\"v\"");
        }
        text += "}";
        want += "}";
    }
    text += "]";
    want += "]";
    EXPECT_EQ(maskSecrets(text), want);
    EXPECT_EQ(maskSecrets(std::string(text)), want);
    EXPECT_EQ(maskSecrets(want), want);
}

TEST(MaskSecrets, IsLinearOnPathologicalText) {
    // Many quotes of many levels, many separators and long names: this finishes at once when
    // every byte is looked at a bounded number of times.
    std::string text;
    for (int i = 0; i < 20000; ++i) text += R"(\\\"a\\"\":"=:\\\\\\\"x\"" token)";
    text += std::string(200000, 'k') + "\":" + std::string(200000, '[');
    const std::string once = maskSecrets(text);
    EXPECT_EQ(maskSecrets(once), once);
}

TEST(Printable, ControlBytesAndInvalidUtf8BecomeEscapes) {
    EXPECT_EQ(printable(std::string("a\0b", 3)), "a\\x00b");
    EXPECT_EQ(printable("\x1b[2J\x7f tab\there\r\n"), "\\x1b[2J\\x7f tab\\there\\r\\n");
    EXPECT_EQ(printable("two\nlines", true), "two\nlines");
    EXPECT_EQ(printable("caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x98\x80"), "caf\xc3\xa9 \xe2\x80\xa6 \xf0\x9f\x98\x80");
    EXPECT_EQ(printable("bad \xff \xc3 \xc0\x80 \xed\xa0\x80 end"), "bad \\xff \\xc3 \\xc0\\x80 \\xed\\xa0\\x80 end");
    EXPECT_EQ(printable("c1 \xc2\x9b" "31m"), "c1 \\xc2\\x9b31m");
}

TEST(TracedPayload, LongPayloadsShowTheirMaskedHeadAndLength) {
    const std::string shortText(kPayloadBound, 'a');
    EXPECT_EQ(tracedPayload(shortText), shortText);

    // A secret cut short by the bound is masked as well.
    const std::string secret(2000, 'S');
    const std::string text = std::string(kPayloadBound - 20, ' ') + R"({"token":")" + secret + R"("})";
    const std::string shown = tracedPayload(text);
    EXPECT_EQ(shown.find("SSS"), std::string::npos);
    EXPECT_EQ(shown, std::string(kPayloadBound - 20, ' ') + R"({"token":"***)" + payloadTail(text.size()));
    EXPECT_EQ(payloadTail(1234), "\xe2\x80\xa6 (1234 bytes)");

    // The cut never splits a UTF-8 character.
    const std::string wide = std::string(kPayloadBound - 1, 'x') + "\xc3\xa9" + std::string(100, 'y');
    EXPECT_EQ(payloadHead(wide), std::string(kPayloadBound - 1, 'x'));
}

TEST(Trace, LinesCarryFrameCategoryAndMaskedOneLineText) {
    uint64_t frame = 7;
    Trace trace([&] { return frame; });
    std::vector<std::string> echoed;
    trace.setEcho([&](const std::string& l) { echoed.push_back(l); });
    trace.add("native", R"(ext ffiX("{\"token\":\"t\"}") -> none)");
    frame = 8;
    trace.add("log", std::string("two\nlines \x1b[31m\0", 16));
    trace.add("tick", "");
    ASSERT_EQ(trace.lines().size(), 3u);
    EXPECT_EQ(trace.lines()[0], R"(7 native ext ffiX("{\"token\":\"***\"}") -> none)");
    EXPECT_EQ(trace.lines()[1], "8 log two\\nlines \\x1b[31m\\x00");
    EXPECT_EQ(trace.lines()[2], "8 tick");
    EXPECT_EQ(echoed, trace.lines());
    EXPECT_EQ(trace.find(rt::Pattern("^8 log")), 1);
    EXPECT_EQ(trace.find(rt::Pattern("^7"), 1), -1);
}

TEST(Trace, BoundedTraceKeepsFromTheMarkAndARecentWindow) {
    Trace trace([] { return uint64_t{0}; });
    trace.bound(4, 1 << 20);
    for (int i = 0; i < 100; ++i) trace.add("n", std::to_string(i));
    EXPECT_EQ(trace.count(), 100u);
    EXPECT_EQ(trace.firstKept(), 0u);  // nothing is forgotten before a mark

    trace.keepFrom(90);
    EXPECT_EQ(trace.firstKept(), 86u);  // from the mark, and the 4 lines before it
    EXPECT_EQ(trace.lines().front(), "0 n 86");
    EXPECT_EQ(trace.find(rt::Pattern(" 3$")), -1);  // before the mark: gone
    EXPECT_EQ(trace.find(rt::Pattern(" 9[0-9]$"), 90), 90);
    EXPECT_EQ(trace.find(rt::Pattern(" 9[0-9]$"), 10), 86 + 4);

    // Lines keep their numbers as older ones go; a long run stays near its bound.
    size_t peak = 0;
    for (int i = 100; i < 100000; ++i) {
        trace.add("n", std::to_string(i));
        trace.keepFrom(trace.count());
        peak = std::max(peak, trace.lines().size());
    }
    EXPECT_LE(peak, 16u);
    EXPECT_EQ(trace.find(rt::Pattern(" 99999$"), 99999), 99999);
}

TEST(Trace, KeptBytesStayUnderTheBoundEvenWithoutAMark) {
    Trace trace([] { return uint64_t{0}; });
    trace.bound(4, 10000);
    const std::string text(100, 'x');
    for (int i = 0; i < 5000; ++i) trace.add("n", text);
    size_t bytes = 0;
    for (const auto& l : trace.lines()) bytes += l.size();
    EXPECT_LE(bytes, 10000u + 200u);
    EXPECT_GT(trace.firstKept(), 0u);
    EXPECT_EQ(trace.count(), 5000u);
    EXPECT_EQ(trace.find(rt::Pattern("x$"), 4999), 4999);
}

TEST(Log, LinesAreMaskedOnceAndReachTraceAndNativeLog) {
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

    // A long line: whole in the debug lines, its head in the trace.
    const std::string big = "INVENTORY " + std::string(5000, 'i') + R"( {"token":"T"})";
    log.line(big);
    EXPECT_EQ(log.lines().back(), "INVENTORY " + std::string(5000, 'i') + R"( {"token":"***"})");
    EXPECT_EQ(trace.lines().back(), "3 log " + std::string(payloadHead(log.lines().back())) +
                                        payloadTail(log.lines().back().size()));
}

// The native log skips masking a text equal to the newest debug line; any other text, the
// unmasked form of that line among them, is still masked.
TEST(Log, NativeLogMasksEveryTextButTheLineJustLogged) {
    struct Case {
        const char* name;
        bool clearFirst;
        std::string sent;
    };
    const std::string logged = R"(kit {"password":"p1"} )" + std::string(2000, 'x') + " token=t2";
    const std::string maskedLine = R"(kit {"password":"***"} )" + std::string(2000, 'x') + " token=***";
    const Case cases[] = {
        {"the masked line just logged", false, maskedLine},
        {"the same line unmasked", false, logged},
        {"the masked line after the log was cleared", true, maskedLine},
        {"the unmasked line after the log was cleared", true, logged},
        {"its unmasked head", false, logged.substr(0, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services_test::TempDir dir;
        Trace trace([] { return uint64_t{1}; });
        Log log(trace);
        ASSERT_TRUE(log.openNativeLog(dir / "native.log"));
        log.line(logged);
        ASSERT_EQ(log.lines().back(), maskedLine);
        if (c.clearFirst) log.clear();
        log.native("io.ext", c.sent);
        const std::string want = maskSecrets(c.sent);
        EXPECT_EQ(services_test::readFile(dir / "native.log"), "io.ext " + want + "\n");
        EXPECT_EQ(trace.lines().back(), "1 nativelog io.ext " + tracedPayload(want, true));
    }
}

TEST(Log, KeepsARecentWindowOfLines) {
    Trace trace([] { return uint64_t{0}; });
    Log log(trace);
    for (size_t i = 0; i < 3 * Log::kRecentLines; ++i) log.line(std::to_string(i), false);
    EXPECT_LE(log.lines().size(), Log::kRecentLines);
    EXPECT_EQ(log.lines().back(), std::to_string(3 * Log::kRecentLines - 1));
    const std::string big(Log::kRecentBytes / 3, 'b');
    for (int i = 0; i < 10; ++i) log.line(big, false);
    size_t bytes = 0;
    for (const auto& l : log.lines()) bytes += l.size();
    EXPECT_LE(bytes, Log::kRecentBytes);
    EXPECT_EQ(log.lines().back(), big);
}

TEST(AddressOpener, RecordsAndTracesAddressesAndRefusesEmpty) {
    Trace trace([] { return uint64_t{5}; });
    Log log(trace);
    AddressOpener opener(log, trace);
    EXPECT_FALSE(opener.open(""));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(opener.open("https://store.example/app?id=1;rm -rf ~"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://store.example/app?id=1;rm -rf ~"});
    EXPECT_EQ(trace.find(rt::Pattern("^5 open https://store.example/app\\?id=1;rm -rf ~$")), 1);
    EXPECT_EQ(trace.lines().size(), 2u);  // the refusal's log line and the open line
}

}  // namespace
}  // namespace rt
