#include "runtime/json.hpp"
#include "runtime/json_node.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace rt::json {
namespace {

Value parseOk(std::string_view text) {
    ParseResult r = parse(text);
    EXPECT_TRUE(r) << "input: " << text << " error: " << r.error.message << " at " << r.error.offset;
    return r ? *r.value : Value();
}

// ---- conformance ----

struct RoundTrip {
    const char* input;
    const char* written;
};

TEST(JsonReadWrite, ValidDocumentsRoundTripThroughTheWriter) {
    const RoundTrip cases[] = {
        {"null", "null"},
        {"true", "true"},
        {"false", "false"},
        {"0", "0"},
        {"-0", "0"},
        {"1.5", "1.5"},
        {"1E3", "1000"},
        {"-1.5e-10", "-1.5e-10"},
        {"1e400", "null"},
        {"\"x\"", "\"x\""},
        {"\"\"", "\"\""},
        {"[]", "[]"},
        {"{}", "{}"},
        {"[1,[2,[3,[]]],{}]", "[1,[2,[3,[]]],{}]"},
        {" \t\r\n{ \"a\" : [ 1 , 2 ] , \"b\" : { } } \n", "{\"a\":[1,2],\"b\":{}}"},
        {"{\"z\":1,\"a\":2,\"m\":3}", "{\"z\":1,\"a\":2,\"m\":3}"},
        {"{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":3,\"b\":2}"},
        {"\"\\u00e9\\/\\u20AC\"", "\"\xC3\xA9/\xE2\x82\xAC\""},
        {"\"\\u001f\\u007f\"", "\"\\u001f\x7f\""},
        {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\\"\\\\/\\b\\f\\n\\r\\t\""},
        {"\"\xF0\x9F\x98\x80 \xE2\x82\xAC\"", "\"\xF0\x9F\x98\x80 \xE2\x82\xAC\""},
        {"[null,true,false,\"s\",-12.25e2]", "[null,true,false,\"s\",-1225]"},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.input);
        const Value v = parseOk(c.input);
        const std::string out = write(v);
        EXPECT_EQ(out, c.written);
        // What the writer produced reads back to the same text.
        EXPECT_EQ(write(parseOk(out)), out);
    }
}

struct Bad {
    std::string input;
    size_t offset;
    const char* message;  // a part of the message
};

// Each input is refused at its offset with a message holding the given part.
void expectFaults(std::span<const Bad> cases) {
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.input);
        const ParseResult r = parse(c.input);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error.offset, c.offset) << r.error.message;
        EXPECT_NE(r.error.message.find(c.message), std::string::npos) << r.error.message;
    }
}

TEST(JsonRead, ErrorsCarryMessageAndOffset) {
    const Bad cases[] = {
        {"", 0, "unexpected end"},
        {"   ", 3, "unexpected end"},
        {"[", 1, "unexpected end"},
        {"[1", 2, "unexpected end"},
        {"{", 1, "unexpected end"},
        {"{\"a\":1", 6, "unexpected end"},
        {"\xEF\xBB\xBF{}", 0, "byte order mark"},
        {"// c\n1", 0, "comments"},
        {"[1,/* c */2]", 3, "comments"},
        {"[1,]", 3, "trailing comma"},
        {"[1, ]", 4, "trailing comma"},
        {"{\"a\":1,}", 7, "trailing comma"},
        {"[1,,2]", 3, "unexpected character"},
        {"[1 2]", 3, "expected ',' or ']'"},
        {"{\"a\":1 \"b\":2}", 7, "expected ',' or '}'"},
        {"{1:2}", 1, "expected a string key"},
        {"{\"a\" 1}", 5, "expected ':'"},
        {"{\"a\":}", 5, "unexpected character"},
        {"NaN", 0, "NaN and Infinity"},
        {"Infinity", 0, "NaN and Infinity"},
        {"-Infinity", 0, "NaN and Infinity"},
        {"[nan]", 1, "invalid literal"},
        {"tru", 0, "invalid literal"},
        {"nul", 0, "invalid literal"},
        {"True", 0, "unexpected character"},
        {"01", 1, "leading zeros"},
        {"-01", 2, "leading zeros"},
        {"[00]", 2, "leading zeros"},
        {"1 x", 2, "trailing text"},
        {"{} {}", 3, "trailing text"},
        {"1.", 2, "after the decimal point"},
        {"1.e5", 2, "after the decimal point"},
        {".5", 0, "unexpected character"},
        {"+1", 0, "unexpected character"},
        {"1e", 2, "exponent"},
        {"1e+", 3, "exponent"},
        {"-", 1, "expected a digit"},
        {"-a", 1, "expected a digit"},
        {"\"abc", 4, "unterminated string"},
        {"\"a\\", 3, "unterminated string"},
        {"\"a\\n", 4, "unterminated string"},
        {"\"\\x\"", 1, "invalid escape"},
        {"\"ab\\'\"", 3, "invalid escape"},
        {"\"\\u12G4\"", 1, "invalid \\u escape"},
        {"\"\\u12\"", 1, "invalid \\u escape"},
        {"\"\\ud83d\\uZZZZ\"", 7, "invalid \\u escape"},
        {"\"a\tb\"", 2, "control character"},
        {std::string("\"a\0b\"", 5), 2, "control character"},
        {"\"\\n\x01\"", 3, "control character"},
    };
    expectFaults(cases);
}

// Spaces where compact text has none: before closing brackets, around commas and colons.
TEST(JsonRead, SpacesBeforeBracketsAndCommas) {
    const RoundTrip read[] = {
        {"[ ]", "[]"},
        {"{ }", "{}"},
        {"[\n\t]", "[]"},
        {"{\r\n}", "{}"},
        {"[ 1 , [ ] , { } ]", "[1,[],{}]"},
        {"{\"a\" :[ ],\"b\": { } }", "{\"a\":[],\"b\":{}}"},
    };
    for (const RoundTrip& c : read) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(write(parseOk(c.input)), c.written);
    }
    const Bad faults[] = {
        {"[1 , ]", 5, "trailing comma"},
        {"{\"a\":1 ,\n}", 9, "trailing comma"},
        {"{\"a\": ]", 6, "unexpected character"},
        {"[ ]]", 3, "trailing text"},
        {"{ ,}", 2, "expected a string key"},
        {"[ ,1]", 2, "unexpected character"},
        {"{\"a\" }", 5, "expected ':'"},
        {"[1 ", 3, "unexpected end"},
        {"{\"a\":1 ", 7, "unexpected end"},
    };
    expectFaults(faults);
}

// Integer and fraction parts of every length up to past what a double holds, alone, at the
// end of the text and before the bytes that may follow a number, read as the library reads
// them (which rounds correctly).
TEST(JsonRead, NumbersOfEveryLengthReadAsTheLibraryDoes) {
    const std::string digits = "98765432109876543210123";
    for (size_t whole = 1; whole <= 21; ++whole) {
        for (size_t fraction = 0; fraction <= 21; fraction += fraction < 10 ? 1 : 4) {
            for (const char* exponent : {"", "e-7", "E+12"}) {
                for (const char* sign : {"", "-"}) {
                    std::string number = sign + ("7" + digits.substr(0, whole - 1));
                    if (fraction) number += "." + digits.substr(0, fraction);
                    number += exponent;
                    double expected = 0;
                    std::from_chars(number.data(), number.data() + number.size(), expected);
                    for (const std::string& text : {number, "[" + number + "]", "[" + number + ",0]", "{\"n\":" + number + "}",
                                                    "[" + number + " ]"}) {
                        SCOPED_TRACE(text);
                        const Value v = parseOk(text);
                        const Value n = v.isNumber() ? v : v.isArray() ? v.at(0) : *v.get("n");
                        EXPECT_EQ(n.asNumber(), expected);
                    }
                }
            }
        }
    }
    // Zeros after the point before the first digit that counts, then fractions of every length.
    std::vector<std::string> texts = {"0.5", "0.05", "0.00000001", "0.000000001234567", "10.000000001", "7.00000000000000000001"};
    for (const char* lead : {"0.", "0.000", "-0.0"})
        for (size_t fraction = 1; fraction <= 21; ++fraction) texts.push_back(lead + digits.substr(0, fraction));
    for (const std::string& text : texts) {
        for (const std::string& within : {text, "[" + text + ",0]"}) {
            SCOPED_TRACE(within);
            const Value v = parseOk(within);
            EXPECT_EQ((v.isNumber() ? v : v.at(0)).asNumber(), std::strtod(text.c_str(), nullptr));
        }
    }
}

// Every number is read to the double nearest to it, as the library reads it: numbers written
// with every digit count and exponent the reader meets, doubles printed to 17 digits and
// shortest, and those at the edges of rounding and of the range.
TEST(JsonRead, NumbersReadToTheNearestDouble) {
    const auto library = [](const std::string& text) {
        double d = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
        if (r.ec == std::errc::result_out_of_range) d = text.find("e-") != std::string::npos ? 0.0 : HUGE_VAL;
        return d;
    };
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    std::vector<std::string> texts = {
        "9007199254740993", "9007199254740995", "4503599627370497.5", "2.2250738585072011e-308",
        "2.2250738585072014e-308", "2.2250738585072012e-308", "1.7976931348623157e308", "1.7976931348623158e308",
        "4.9406564584124654e-324", "2.4703282292062328e-324", "1e23", "8.589973e9", "0.1", "0.3",
        "3.0000000000000004", "7.2057594037927933e16", "9223372036854775807", "1e-342", "1e-343", "1e308",
        "1e309", "123456789012345678e-360", "123456789012345678e290", "5e-310", "1.5e-323",
        // Digits past the 19th: zeros only, or one that is not.
        "465410026000000000000", "10000000000000000000000000", "1234567890123456789000e-30",
        "0.12345678901234567890000", "0.12345678901234567890001", "12345678901234567891"};
    std::mt19937_64 rng(20261231);
    for (int i = 0; i < 40000; ++i) {
        // A run of 1 to 19 digits with an exponent that takes the value across the whole range.
        std::string digits = std::to_string(rng() % 9 + 1);
        for (int n = static_cast<int>(rng() % 19); n > 0; --n) digits += static_cast<char>('0' + rng() % 10);
        const auto exponent = static_cast<int>(rng() % 680) - 360;
        texts.push_back(digits + "e" + std::to_string(exponent));
        if (digits.size() > 1) texts.push_back(digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent % 30));
        // A double as writers print it.
        uint64_t bits = rng() & ~(uint64_t{1} << 63);
        if ((bits >> 52) == 0x7FF) bits ^= uint64_t{1} << 62;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        char out[64];
        texts.emplace_back(out, std::to_chars(out, out + sizeof out, d).ptr);
        texts.emplace_back(out, std::to_chars(out, out + sizeof out, d, std::chars_format::scientific, 16).ptr);
    }
    for (const std::string& text : texts) {
        for (const bool negative : {false, true}) {
            const double want = negative ? -library(text) : library(text);
            const ParseResult r = parse(negative ? "-" + text : text);
            ASSERT_TRUE(r) << text;
            ASSERT_TRUE(same(r.value->asNumber(), want)) << (negative ? "-" : "") << text << " read as " << r.value->asNumber();
        }
    }
}

// Objects side by side mostly share their keys; one whose keys only look like the last one's
// is read as written.
TEST(JsonRead, KeysLikeThoseOfTheObjectBefore) {
    const RoundTrip cases[] = {
        {R"([{"abc":1},{"ab":2},{"abcd":3},{"abc":4}])", R"([{"abc":1},{"ab":2},{"abcd":3},{"abc":4}])"},
        {R"([{"abc":1},{"ab\u0063":2}])", R"([{"abc":1},{"abc":2}])"},
        {R"([{"ab\u0063":1},{"abc":2},{"abc":3}])", R"([{"abc":1},{"abc":2},{"abc":3}])"},
        {R"([{"a\"b":1},{"a\"b":2}])", R"([{"a\"b":1},{"a\"b":2}])"},
        {R"([{"a\\b":1},{"a\\b":2}])", R"([{"a\\b":1},{"a\\b":2}])"},
        {R"([{"abcdefghijklmno":1},{"abcdefghijklmno":2},{"abcdefghijklmnp":3}])",
         R"([{"abcdefghijklmno":1},{"abcdefghijklmno":2},{"abcdefghijklmnp":3}])"},
        {R"([{"abcdefghijklmnop":1},{"abcdefghijklmnop":2},{"abcdefghijklmnoq":3}])",
         R"([{"abcdefghijklmnop":1},{"abcdefghijklmnop":2},{"abcdefghijklmnoq":3}])"},
        {R"([{"abcdefghijklmnopq":1},{"abcdefghijklmnopq":2},{"abcdefghijklmnopr":3}])",
         R"([{"abcdefghijklmnopq":1},{"abcdefghijklmnopq":2},{"abcdefghijklmnopr":3}])"},
        {"[{\"\xC3\xA9t\xC3\xA9\":1},{\"\xC3\xA9t\xC3\xA9\":2},{\"\xC3\xA9t\xC3\xA8\":3}]",
         "[{\"\xC3\xA9t\xC3\xA9\":1},{\"\xC3\xA9t\xC3\xA9\":2},{\"\xC3\xA9t\xC3\xA8\":3}]"},
        {R"([{"a":{"x":1,"y":2}},{"a":{"y":1,"x":2}},{"b":{"x":3}}])", R"([{"a":{"x":1,"y":2}},{"a":{"y":1,"x":2}},{"b":{"x":3}}])"},
        // The same keys with spaces (one a tab) before or after their colons, then without again.
        {R"([{"abc":1,"de":2},{"abc" :3,"de": 4},{"abc":5 , "de"	:6},{"abc":7,"de":8}])",
         R"([{"abc":1,"de":2},{"abc":3,"de":4},{"abc":5,"de":6},{"abc":7,"de":8}])"},
        {R"([{"abcdefghijklmn":1},{"abcdefghijklmn" :2},{"abcdefghijklmn":3}])",
         R"([{"abcdefghijklmn":1},{"abcdefghijklmn":2},{"abcdefghijklmn":3}])"},
        // The last keys stand too near the end for a block of the text.
        {R"([{"k":1},{"k":2}])", R"([{"k":1},{"k":2}])"},
        {R"([{"key":1},{"ke":2}])", R"([{"key":1},{"ke":2}])"},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(write(parseOk(c.input)), c.written);
    }
    // A key written with an escape never lets the text of the next one end early.
    const ParseResult r = parse(R"([{"a\"b":1},{"a"b":1}])");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error.offset, 16u);
    EXPECT_NE(r.error.message.find("expected ':'"), std::string::npos) << r.error.message;
    // Nor does a key like the last one that lacks its colon pass for it.
    const ParseResult noColon = parse(R"([{"abc":1},{"abc"1}])");
    ASSERT_FALSE(noColon);
    EXPECT_EQ(noColon.error.offset, 17u);
    EXPECT_NE(noColon.error.message.find("expected ':'"), std::string::npos) << noColon.error.message;
    const ParseResult cut = parse(R"([{"abc":1},{"ab)");
    ASSERT_FALSE(cut);
    EXPECT_NE(cut.error.message.find("unterminated string"), std::string::npos) << cut.error.message;
}

// Strings are shared with the last one read under the same key at the same place, past the
// places whose keys are foreseen too, within one document only: each document read after a
// freed one (whose memory the next takes over) keeps its own strings.
TEST(JsonRead, StringsSharedByPlaceWithinTheirDocument) {
    const auto document = [](const std::string& value) {
        std::string text = "[";
        for (int o = 0; o < 3; ++o) {
            text += o ? ",{" : "{";
            for (int m = 0; m < 100; ++m) text += (m ? ",\"" : "\"") + std::to_string(m) + "\":\"" + value + "\"";
            text += "}";
        }
        return text + "]";
    };
    const std::string first = "a value of more than a block", second = "short one";
    parseOk(document(first));  // freed at once
    const Value kept = parseOk(document(first));
    parseOk(document(second));
    for (size_t o = 0; o < 3; ++o)
        for (int m = 0; m < 100; m += 33) EXPECT_EQ(kept.at(o).get(std::to_string(m))->asString(), first) << o << " " << m;
    const Value other = parseOk(document(second));
    EXPECT_EQ(other.at(2).get("99")->asString(), second);
    EXPECT_EQ(kept.at(2).get("99")->asString(), first);
}

// Objects open inside each other with more members gathered than the reader's first room, on
// a thread of their own so that the room starts small: the members of those around move as
// the room grows, and come out whole.
TEST(JsonRead, ManyMembersOpenAtOnce) {
    std::string text;
    const std::function<void(int)> nest = [&](int depth) {
        text += "{";
        for (int i = 0; i < 100; ++i) text += "\"m" + std::to_string(i) + "\":" + std::to_string(depth) + ",";
        if (depth < 5) {
            text += "\"in\":";
            nest(depth + 1);
            text += ",";
        }
        text += "\"end\":true}";
    };
    nest(0);
    const std::string repeated = text.substr(0, text.size() - 1) + ",\"m7\":\"again\"}";
    std::thread([&] {
        EXPECT_EQ(write(parseOk(text)), text);
        const ParseResult r = parse(repeated);
        ASSERT_TRUE(r);
        EXPECT_EQ(r.repeatedKey, std::optional<std::string>("m7"));
        EXPECT_EQ(r.value->get("m7")->asString(), "again");
        EXPECT_EQ(r.value->get("in")->get("in")->get("m99")->asNumber(), 2.0);
    }).join();
}

// Invalid UTF-8 inside a string is refused at the first byte of the bad sequence.
TEST(JsonRead, InvalidUtf8InStringsIsAnError) {
    const Bad cases[] = {
        {"\"\x80\"", 1, ""},                  // lone continuation byte
        {"\"\xC0\xAF\"", 1, ""},              // overlong two-byte form
        {"\"\xE0\x80\xAF\"", 1, ""},          // overlong three-byte form
        {"\"\xF0\x80\x80\xAF\"", 1, ""},      // overlong four-byte form
        {"\"\xED\xA0\x80\"", 1, ""},          // encoded surrogate
        {"\"\xF4\x90\x80\x80\"", 1, ""},      // above U+10FFFF
        {"\"\xF8\x88\x80\x80\x80\"", 1, ""},  // five-byte lead
        {"\"\xFF\"", 1, ""},
        {"\"ab\xE2\x82\"", 3, ""},            // truncated by the quote
        {"\"ab\xE2\x82", 3, ""},              // truncated by the end
        {"\"\\n\xC3\"", 3, ""},               // after an escape
        {"{\"k\xC3\x28\":1}", 3, ""},         // in a key
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.input);
        const ParseResult r = parse(c.input);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error.offset, c.offset);
        EXPECT_EQ(r.error.message, "invalid UTF-8 in string");
    }
    // The longest valid sequences of each length pass.
    EXPECT_EQ(parseOk("\"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"").asString(),
              "\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
}

TEST(JsonRead, ErrorsInsideLongPlainStringsAreFoundAtTheirByte) {
    // The plain-run scan reads eight bytes at a time; a stop byte at every position of a word.
    // Alone, and first in an array with text after it, so that its end is read a block at a time
    // too.
    for (const bool alone : {true, false}) {
        const std::string before = alone ? "" : "[", after = alone ? "" : ",\"" + std::string(20, 'z') + "\"]";
        const size_t q = before.size();  // the opening quote's offset
        for (size_t at = 0; at < 24; ++at) {
            SCOPED_TRACE(testing::Message() << "at " << at << (alone ? " alone" : " in an array"));
            std::string s = before + "\"" + std::string(30, 'a') + "\"" + after;
            s[q + 1 + at] = '\x01';
            const ParseResult r = parse(s);
            ASSERT_FALSE(r);
            EXPECT_EQ(r.error.offset, q + 1 + at);
            s[q + 1 + at] = '"';
            EXPECT_EQ(parse(s).error.offset, q + 2 + at);  // text after the shortened string
            s[q + 1 + at] = '\\';
            s[q + 2 + at] = 'n';
            const Value v = parseOk(s);
            EXPECT_EQ((alone ? v : v.at(0)).asString(), std::string(at, 'a') + "\n" + std::string(28 - at, 'a'));
        }
    }
}

TEST(JsonRead, Utf8RunsAtEveryPlaceOfABlock) {
    // The block scan stops at a lead byte and the checker takes whole runs of letters; a run
    // at every offset of a 16-byte block, valid, then ended by a faulty sequence, plain or
    // after an escape.
    struct Run {
        const char* bytes;
        size_t fault;  // offset of the faulty byte inside the run, or npos
    };
    constexpr size_t npos = std::string::npos;
    const Run runs[] = {
        {"\xD0\x9A\xD0\xBE\xD1\x82", npos},              // Кот
        {"\xE7\x8C\xAB\xE3\x81\x8C", npos},              // 猫が
        {"\xF0\x9F\x98\x80\xC3\xA9\xE2\x82\xAC", npos},  // four-, two- and three-byte letters
        {"\xD0\x9A\xD0\xBE\x80", 4},                     // continuation byte after a run
        {"\xE7\x8C\xAB\xE3\x81", 3},                     // run truncated by the next byte
        {"\xC3\xA9\xED\xA0\x80", 2},                     // encoded surrogate after a letter
        {"\xC3\xA9\xC0\xAF", 2},                          // overlong form after a letter
    };
    for (const Run& run : runs) {
        for (const bool escaped : {false, true}) {
            for (const bool alone : {true, false}) {  // else first in an array, with text after it
                for (size_t at = 0; at < 20; ++at) {
                    const std::string head = escaped ? "\\t" + std::string(at, 'a') : std::string(at, 'a');
                    const std::string body = head + run.bytes + std::string(20, 'b');
                    SCOPED_TRACE(testing::Message() << run.bytes << " at " << at << (escaped ? " escaped" : "")
                                                    << (alone ? "" : " in an array"));
                    const std::string text = "\"" + body + "\"";
                    const ParseResult r = parse(alone ? text : "[" + text + ",\"" + std::string(20, 'z') + "\"]");
                    if (run.fault == npos) {
                        ASSERT_TRUE(r) << r.error.message;
                        const std::string want = (escaped ? "\t" + std::string(at, 'a') : std::string(at, 'a')) +
                                                 run.bytes + std::string(20, 'b');
                        EXPECT_EQ((alone ? *r.value : r.value->at(0)).asString(), want);
                    } else {
                        ASSERT_FALSE(r);
                        EXPECT_EQ(r.error.message, "invalid UTF-8 in string");
                        EXPECT_EQ(r.error.offset, (alone ? 1 : 2) + head.size() + run.fault);
                    }
                }
            }
        }
    }
    // A control byte or the end right after a run.
    EXPECT_EQ(parse("\"\xC3\xA9\x01\"").error.offset, 3u);
    EXPECT_EQ(parse("\"\xC3\xA9\x01\"").error.message, "control character in string");
    EXPECT_EQ(parse("\"\\n\xC3\xA9").error.message, "unterminated string");
    EXPECT_EQ(write(parseOk("[\"\xC3\xA9\",\"\\\"\xC3\xA9\\\"\"]")), "[\"\xC3\xA9\",\"\\\"\xC3\xA9\\\"\"]");
}

// Strings of random pieces, from a few to many blocks long, as values of arrays and objects in
// a document large enough that its arena takes more blocks: each reads back as it was written.
TEST(JsonRead, StringsOfMixedPiecesReadBackWhole) {
    const struct {
        const char* text;
        const char* value;
    } pieces[] = {
        {"a", "a"},
        {"plain words ", "plain words "},
        {"\\\"", "\""},
        {"\\n", "\n"},
        {"\\\\", "\\"},
        {"\\u00e9", "\xC3\xA9"},
        {"\\ud83d\\ude00", "\xF0\x9F\x98\x80"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xE7\x8C\xAB", "\xE7\x8C\xAB"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xD0\x9A\xD0\xBE\xD1\x82", "\xD0\x9A\xD0\xBE\xD1\x82"},
    };
    std::mt19937 rng(7);
    std::vector<std::string> texts, values;
    std::string doc = "[";
    for (size_t i = 0; i < 4000; ++i) {
        std::string text, value;
        const size_t n = rng() % 40;
        for (size_t k = 0; k < n; ++k) {
            const auto& piece = pieces[rng() % std::size(pieces)];
            text += piece.text;
            value += piece.value;
        }
        if (i % 6 == 5) {  // the object before's string again, or one that differs from it at the end
            text = texts[i - 2] + (rng() % 2 ? "" : "x");
            value = values[i - 2] + (text.size() > texts[i - 2].size() ? "x" : "");
        }
        texts.push_back(text);
        values.push_back(value);
        doc += (i ? "," : "") + (i % 2 ? "{\"k\":\"" + text + "\"}" : "\"" + text + "\"");
    }
    doc += "]";
    const Value v = parseOk(doc);
    ASSERT_EQ(v.size(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ((i % 2 ? v.at(i).get("k").value() : v.at(i)).asString(), values[i]);
    }
}

// ---- numbers ----

TEST(JsonRead, NumbersAreDoublesAndOverflowGoesToInfinity) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* input;
        double value;
    } cases[] = {
        {"0", 0.0},
        {"0.1", 0.1},
        {"0.30000000000000004", 0.1 + 0.2},
        {"-2.5E+3", -2500.0},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e99999999999999999999", inf},
        {"1e309", inf},
        {"5e-324", 5e-324},
        {"2.2250738585072014e-308", 2.2250738585072014e-308},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"9007199254740993", 9007199254740992.0},  // ties to even
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.000000000000000000000000000001", 1e-30},
        {"1234567890123456789e-5", 12345678901234.56789},
        {"0e99999", 0.0},
        {"1e-400", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const Value v = parseOk(c.input);
        ASSERT_TRUE(v.isNumber());
        EXPECT_EQ(v.asNumber(), c.value);
    }
    // A literal with hundreds of digits overflows too.
    EXPECT_EQ(parseOk("1" + std::string(400, '0')).asNumber(), inf);
    EXPECT_EQ(parseOk("-0." + std::string(400, '0') + "1").asNumber(), 0.0);
    EXPECT_TRUE(std::signbit(parseOk("-0").asNumber()));
    EXPECT_TRUE(std::signbit(parseOk("-1e-400").asNumber()));
    EXPECT_FALSE(std::signbit(parseOk("1e-400").asNumber()));
}

TEST(JsonWrite, NumbersInTheShortestScriptEngineForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {7, "7"},
        {-42, "-42"},
        {1000000, "1000000"},
        {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {-1e21, "-1e+21"},
        {9007199254740992.0, "9007199254740992"},
        {1152921504606846976.0, "1152921504606847000"},
        {1.2345678901234568e20, "123456789012345680000"},
        {1.2345e25, "1.2345e+25"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {123.456, "123.456"},
        {-1.5, "-1.5"},
        {0.000001, "0.000001"},
        {1.5e-6, "0.0000015"},
        {1e-7, "1e-7"},
        {-1e-7, "-1e-7"},
        {1.23e-18, "1.23e-18"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatNumber(c.value), c.text);
        EXPECT_EQ(write(Value(c.value)), c.text);
    }
}

TEST(JsonWrite, NumbersAtTheEdgesOfTheIntegerAndFixedForms) {
    // Integers below 2^53 take the integer path; the rest take the shortest digits, kept as they
    // come in fixed notation and reshaped from scientific notation otherwise.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {9, "9"},
        {10, "10"},
        {-9, "-9"},
        {9007199254740991.0, "9007199254740991"},
        {-9007199254740991.0, "-9007199254740991"},
        {-9007199254740992.0, "-9007199254740992"},
        {9007199254740994.0, "9007199254740994"},
        {10000000000000002.0, "10000000000000002"},
        {4503599627370495.5, "4503599627370495.5"},
        {-4503599627370495.5, "-4503599627370495.5"},
        {0.5, "0.5"},
        {123456.789, "123456.789"},
        {1.234e-5, "0.00001234"},   // scientific is shorter, fixed is the engine's form
        {0.00001, "0.00001"},
        {-0.00001, "-0.00001"},
        {1.2e-6, "0.0000012"},
        {9.99e-7, "9.99e-7"},
        {1.2345678901234567e15 + 0.5, "1234567890123457.2"},
        {9.999999999999999e20, "999999999999999900000"},
        {1e100, "1e+100"},
        {-1.5e300, "-1.5e+300"},
        {4.9e-320, "4.9e-320"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatNumber(c.value), c.text);
    }
    // Across magnitudes: scientific notation exactly outside [10^-6, 10^21), and the text reads
    // back as the number.
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int e = -9; e <= 23; ++e) {
        for (int i = 0; i < 200; ++i) {
            const double d = mantissa(rng) * std::pow(10.0, e) * (i % 2 ? -1 : 1);
            const std::string text = formatNumber(d);
            SCOPED_TRACE(text);
            const double a = std::fabs(d);
            EXPECT_EQ(text.find('e') != std::string::npos, a < 1e-6 || a >= 1e21);
            EXPECT_EQ(parseOk(text).asNumber(), d);
        }
    }
}

TEST(JsonWrite, NumbersReadBackExactly) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        const std::string text = formatNumber(d);
        const Value back = parseOk(text);
        ASSERT_EQ(back.asNumber(), d) << text;
    }
}

// The number text as the library lays it out: its shortest text where that is fixed notation
// below 2^53, else its shortest scientific digits placed by the script engine's rules. The
// writer finds most digits its own way; they must agree byte for byte.
std::string referenceNumber(double d) {
    if (!std::isfinite(d)) return "null";
    if (std::fabs(d) < 9007199254740992.0 && d == std::trunc(d)) return std::to_string(static_cast<int64_t>(d));
    const std::string sign = d < 0 ? "-" : "";
    d = std::fabs(d);
    char buf[64];
    std::string s(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
    if (s.find('e') == std::string::npos) {
        if (d < 9007199254740992.0) return sign + s;
        s.assign(buf, std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific).ptr);
    }
    const size_t e = s.find('e');
    const std::string digits = s.substr(0, 1) + (e > 1 ? s.substr(2, e - 2) : "");
    const int k = static_cast<int>(digits.size());
    const int n = std::stoi(s.substr(e + 1)) + 1;  // the point's place after the first digit
    if (k <= n && n <= 21) return sign + digits + std::string(static_cast<size_t>(n - k), '0');
    if (0 < n && n <= 21) return sign + digits.substr(0, static_cast<size_t>(n)) + "." + digits.substr(static_cast<size_t>(n));
    if (-6 < n && n <= 0) return sign + "0." + std::string(static_cast<size_t>(-n), '0') + digits;
    return sign + digits.substr(0, 1) + (k > 1 ? "." + digits.substr(1) : "") + (n > 0 ? "e+" : "e-") +
           std::to_string(std::abs(n - 1));
}

TEST(JsonWrite, NumbersAgreeWithTheLibrarysShortestDigits) {
    std::mt19937_64 rng(2024);
    auto check = [](double d) {
        for (double v : {d, std::nextafter(d, 0.0), std::nextafter(d, HUGE_VAL)}) {
            const std::string text = formatNumber(v);
            if (text != referenceNumber(v)) {
                ADD_FAILURE() << text << " for " << referenceNumber(v);
                return false;
            }
        }
        return true;
    };
    // Any bits: every magnitude, subnormals and non-finite numbers.
    for (int i = 0; i < 200000; ++i) {
        const uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!check(d)) return;
    }
    // Short decimals of 1 to 17 digits in every decade the writer's own digit search covers and
    // past it, and their neighbours, where that search must give up or agree.
    std::uniform_int_distribution<int> digitCount(1, 17), decade(-30, 40);
    for (int i = 0; i < 200000; ++i) {
        const int k = digitCount(rng);
        const uint64_t m = rng() % static_cast<uint64_t>(std::pow(10.0, k)) + 1;
        const double d = std::stod(std::to_string(m) + "e" + std::to_string(decade(rng) - k));
        if (!check(i % 2 ? -d : d)) return;
    }
}

// ---- strings ----

TEST(JsonRead, EscapesAndSurrogates) {
    const std::string fffd = "\xEF\xBF\xBD";
    const struct {
        const char* input;
        std::string value;
    } cases[] = {
        {"\"\\ud83d\\ude00\"", "\xF0\x9F\x98\x80"},            // pair
        {"\"\\uD83D\\uDE00\"", "\xF0\x9F\x98\x80"},            // upper-case hex
        {"\"\\ud83d\"", fffd},                                  // lone high at the end
        {"\"\\ud83dx\"", fffd + "x"},                           // lone high before text
        {"\"\\ud83d\\u0041\"", fffd + "A"},                     // high before a non-surrogate
        {"\"\\ud83d\\n\"", fffd + "\n"},                        // high before another escape
        {"\"\\ud83d\\ud83d\\ude00\"", fffd + "\xF0\x9F\x98\x80"},  // high, then a pair
        {"\"\\ude00\"", fffd},                                  // lone low
        {"\"\\ude00\\ud83d\"", fffd + fffd},                    // reversed pair
        {"\"\\u0000\"", std::string("\0", 1)},
        {"\"\\u007f\\u0080\\u07ff\\u0800\\uffff\"", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF"},
        {"\"a\\\"b\\\\c\\/d\\be\\ff\\ng\\rh\\ti\"", "a\"b\\c/d\be\ff\ng\rh\ti"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(parseOk(c.input).asString(), c.value);
    }
}

TEST(JsonWrite, StringsEscapeControlsQuoteAndBackslashOnly) {
    std::string s;
    writeString(s, std::string("\x01\b\f\n\r\t\"\\/\x1f\x7f\xC3\xA9\xF0\x9F\x98\x80\0", 18));
    EXPECT_EQ(s, "\"\\u0001\\b\\f\\n\\r\\t\\\"\\\\/\\u001f\x7f\xC3\xA9\xF0\x9F\x98\x80\\u0000\"");
    // Appends to what is there.
    std::string t = "x=";
    writeString(t, "");
    EXPECT_EQ(t, "x=\"\"");
    // Keys are escaped the same way.
    Value o = Value::object();
    o.set("a\"b\n", 1);
    EXPECT_EQ(write(o), "{\"a\\\"b\\n\":1}");
}

// Escapes are found at every place of the sixteen-byte steps and of the byte-wise tail.
TEST(JsonWrite, EscapesAtEveryPlaceOfALongString) {
    for (const char special : {'"', '\\', '\n', '\x01', '\x1f'}) {
        for (size_t at = 0; at < 40; ++at) {
            std::string s(40, 'a');
            s[at] = special;
            s[39 - at] = '\xC3';  // bytes from 0x80 on pass as they are
            std::string expected;
            for (const char c : s) {
                if (c == '"') expected += "\\\"";
                else if (c == '\\') expected += "\\\\";
                else if (c == '\n') expected += "\\n";
                else if (c == '\x01') expected += "\\u0001";
                else if (c == '\x1f') expected += "\\u001f";
                else expected += c;
            }
            std::string out;
            writeString(out, s);
            ASSERT_EQ(out, "\"" + expected + "\"") << at;
            ASSERT_EQ(write(Value(s)), out) << at;
        }
    }
}

// ---- limits ----

std::string nestedArrays(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string nestedObjects(size_t depth) {
    std::string s;
    for (size_t i = 0; i < depth; ++i) s += "{\"a\":";
    s += "1";
    s += std::string(depth, '}');
    return s;
}

TEST(JsonRead, DepthLimitAtAndPast512) {
    EXPECT_EQ(kMaxDepth, 512u);
    EXPECT_TRUE(parse(nestedArrays(512)));
    EXPECT_TRUE(parse(nestedObjects(512)));
    for (const std::string& deep : {nestedArrays(513), nestedObjects(513)}) {
        const ParseResult r = parse(deep);
        ASSERT_FALSE(r);
        EXPECT_NE(r.error.message.find("nesting deeper than 512"), std::string::npos);
    }
    EXPECT_EQ(parse(nestedArrays(513)).error.offset, 512u);
    EXPECT_EQ(parse(nestedObjects(513)).error.offset, 512u * 5);
    // Far past the limit: an error, not a stack overflow.
    EXPECT_EQ(parse(std::string(1000000, '[')).error.offset, 512u);
    // A caller's own limit.
    EXPECT_TRUE(parse("[[1]]", 2));
    EXPECT_EQ(parse("[[1]]", 1).error.offset, 1u);
    EXPECT_EQ(parse("1", 0).value->asNumber(), 1.0);
    // The deepest document writes back whole.
    const std::string deepest = nestedArrays(512);
    EXPECT_EQ(write(parseOk(deepest)), deepest);
}

TEST(JsonRead, SizeLimit) {
    const ParseResult over = parse("[1,2]", kMaxDepth, 4);
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error.offset, 4u);
    EXPECT_NE(over.error.message.find("larger than 4 bytes"), std::string::npos);
    EXPECT_TRUE(parse("[12]", kMaxDepth, 4));
    EXPECT_EQ(kMaxInputBytes, 64u * 1024u * 1024u);
    EXPECT_FALSE(parse(std::string(kMaxInputBytes + 1, ' ')));
}

// ---- values ----

TEST(JsonValue, SubValuesAreSharedAndOutliveTheDocument) {
    Value sub;
    Value list;
    {
        std::optional<Value> doc = parse(R"({"a":{"b":[1,2]},"c":"text"})").value;
        ASSERT_TRUE(doc);
        sub = *doc->get("a");
        list = *sub.get("b");
        // Mutation through the taken handle is seen through the document, and back.
        sub.set("new", true);
        EXPECT_TRUE(doc->get("a")->get("new")->asBool());
        doc->get("a")->get("b")->push(3);
        EXPECT_EQ(list.size(), 3u);
        EXPECT_TRUE(doc->get("a")->sameAs(sub));
    }
    EXPECT_EQ(write(sub), R"({"b":[1,2,3],"new":true})");
    EXPECT_EQ(list.at(2).asNumber(), 3.0);

    // Copying a handle shares; copying a scalar does not make it a container.
    Value a = Value::array();
    Value b = a;
    b.push("x");
    EXPECT_EQ(a.size(), 1u);
    EXPECT_TRUE(a.sameAs(b));
    EXPECT_FALSE(Value(1).sameAs(Value(1)));
    EXPECT_FALSE(Value("s").sameAs(Value("s")));
    EXPECT_FALSE(Value::array().sameAs(Value::array()));
}

TEST(JsonValue, CloneSharesNothing) {
    const Value doc = parseOk(R"({"a":{"b":[1,{"c":2}]},"s":"t"})");
    Value copy = doc.clone();
    EXPECT_EQ(copy, doc);
    EXPECT_FALSE(copy.sameAs(doc));
    EXPECT_FALSE(copy.get("a")->sameAs(*doc.get("a")));
    copy.get("a")->get("b")->at(1).set("c", 99);
    copy.get("a")->get("b")->push(5);
    copy.set("s", "changed");
    EXPECT_EQ(write(doc), R"({"a":{"b":[1,{"c":2}]},"s":"t"})");
    EXPECT_NE(copy, doc);
}

TEST(JsonValue, AbsentIsNotNull) {
    const Value doc = parseOk(R"({"a":null,"b":0,"c":""})");
    ASSERT_TRUE(doc.get("a").has_value());
    EXPECT_TRUE(doc.get("a")->isNull());
    EXPECT_TRUE(doc.has("a"));
    EXPECT_FALSE(doc.get("z").has_value());
    EXPECT_FALSE(doc.has("z"));
    EXPECT_TRUE(doc.get("b").has_value());
    EXPECT_TRUE(doc.get("c").has_value());
    // Lookups on what is not an object are absent.
    EXPECT_FALSE(Value().get("a").has_value());
    EXPECT_FALSE(parseOk("[1]").get("0").has_value());
}

TEST(JsonValue, RepeatedKeyKeepsLastValueAtFirstPlace) {
    EXPECT_EQ(write(parseOk(R"({"a":1,"b":2,"a":{"x":3}})")), R"({"a":{"x":3},"b":2})");
    // The same with an object large enough to be indexed.
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += "\"k3\":\"last\",\"k39\":null}";
    const Value big = parseOk(text);
    ASSERT_EQ(big.size(), 40u);
    EXPECT_EQ(big.members()[3].first, "k3");
    EXPECT_EQ(big.members()[3].second.asString(), "last");
    EXPECT_TRUE(big.members()[39].second.isNull());
    EXPECT_EQ(big.members()[4].first, "k4");
}

// The reader reports where a key first repeats, as a path from the top, whatever the size of
// the object it repeats in.
TEST(JsonRead, FirstRepeatedKeyIsReportedWithItsPath) {
    std::string big = "{";
    for (int i = 0; i < 20; ++i) big += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    const std::string bigWithRepeat = big + "\"k2\":\"again\"}";
    big += "\"end\":0}";
    const struct {
        std::string input;
        const char* path;  // nullptr: none
    } cases[] = {
        {R"({"a":1,"b":2})", nullptr},
        {R"({"a":1,"a":2})", "a"},
        {R"({"a":1,"\u0061":2})", "a"},
        {R"([{"k":1},{"k":1,"k":2}])", "[1].k"},
        {R"({"x":{"y":[0,{"z":1,"z":2}]}})", "x.y[1].z"},
        {R"({"a":{"b":1,"b":2},"c":{"d":1,"d":2}})", "a.b"},
        {"{\"list\":[" + big + "," + bigWithRepeat + "]}", "list[1].k2"},
        // A large object's repeat is found when it closes, after one inside it, but the one
        // earlier in the text is reported.
        {"{\"o\":" + bigWithRepeat.substr(0, bigWithRepeat.size() - 1) + ",\"in\":{\"q\":1,\"q\":2}}}", "o.k2"},
        {"{\"o\":" + big.substr(0, big.size() - 1) + ",\"in\":{\"q\":1,\"q\":2},\"k3\":0}}", "o.in.q"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const ParseResult r = parse(c.input);
        ASSERT_TRUE(r) << r.error.message;
        if (c.path) EXPECT_EQ(r.repeatedKey, std::optional<std::string>(c.path));
        else EXPECT_FALSE(r.repeatedKey);
    }
    // The last value stands at the first place, in small and in indexed objects alike.
    const Value v = *parse(bigWithRepeat).value;
    EXPECT_EQ(v.size(), 20u);
    EXPECT_EQ(v.members()[2].second.asString(), "again");
    EXPECT_EQ(v.get("k2")->asString(), "again");
}

// Values of one document put into another are kept by it, and let go when they leave it or
// it goes (the sanitizer build's leak check sees what is not).
TEST(JsonValue, ValuesOfOtherDocumentsLiveAsLongAsTheirHolder) {
    Value target = parseOk(R"({"keep":[1],"replace":"old","drop":{"x":1}})");
    {
        const Value source = parseOk(R"({"inner":{"deep":["text long enough to need its own bytes"]}})");
        target.set("from", *source.get("inner"));
        target.get("keep")->push(*source.get("inner"));
        target.set("replace", Value::object());
        target.set("replace", Value("a string of its own"));
        target.set("drop", *source.get("inner"));
        EXPECT_TRUE(target.erase("drop"));
    }
    EXPECT_EQ(write(target), R"({"keep":[1,{"deep":["text long enough to need its own bytes"]}],)"
                             R"("replace":"a string of its own","from":{"deep":["text long enough to need its own bytes"]}})");
    // The array outgrows the room it was read into; a container of the same document moves
    // within it; a container put inside itself is written as null.
    Value list = *target.get("keep");
    for (int i = 0; i < 100; ++i) list.push(Value("item " + std::to_string(i)));
    EXPECT_EQ(list.size(), 102u);
    EXPECT_EQ(list.at(101).asString(), "item 99");
    target.set("again", *target.get("from"));
    EXPECT_TRUE(target.get("again")->sameAs(*target.get("from")));
    target.set("self", target);
    EXPECT_EQ(write(*target.get("self")).substr(0, 9), R"({"keep":[)");
    EXPECT_NE(write(target).find(R"("self":null)"), std::string::npos);
    // Keys and texts read from a handle stay valid while it is held, after the document goes.
    Value deep;
    {
        const Value doc = parseOk(R"({"k":{"name":"value"}})");
        deep = *doc.get("k");
    }
    EXPECT_EQ(deep.members()[0].first, "name");
    EXPECT_EQ(deep.members()[0].second.asString(), "value");
}

// A record rebuilt from its own values and put back (as the game's save does) makes documents
// that hold each other; they are freed together all the same (the sanitizer build's leak check
// sees it), and sharing holds across them.
TEST(JsonValue, DocumentsThatHoldEachOtherAreFreedTogether) {
    Value record = parseOk(R"({"info":[1,{"x":1},"kept"],"other":{"y":2}})");
    for (int save = 0; save < 3; ++save) {
        Value list = Value::array();
        for (const Value& v : record.get("info")->items()) list.push(v);
        record.set("info", list);
        list.push(save);
        EXPECT_EQ(record.get("info")->size(), 4u + static_cast<size_t>(save));
    }
    Value x = record.get("info")->at(1);
    x.set("z", 2);
    EXPECT_EQ(write(*record.get("info")), R"([1,{"x":1,"z":2},"kept",0,1,2])");
    // A ring through a third document.
    Value a = parseOk(R"({"a":{"n":1}})");
    Value b = parseOk(R"({"b":{"n":2}})");
    Value c = Value::object();
    b.set("fromA", *a.get("a"));
    c.set("fromB", b);
    a.set("fromC", c);
    a.get("a")->set("seen", true);
    EXPECT_EQ(write(*c.get("fromB")->get("fromA")), R"({"n":1,"seen":true})");
    EXPECT_EQ(write(a), R"({"a":{"n":1,"seen":true},"fromC":{"fromB":{"b":{"n":2},"fromA":{"n":1,"seen":true}}}})");
}

TEST(JsonValue, ObjectLookupSmallAndIndexed) {
    for (int n : {3, 15, 16, 17, 200}) {
        SCOPED_TRACE(n);
        Value o = Value::object();
        for (int i = 0; i < n; ++i) o.set("key" + std::to_string(i), i);
        ASSERT_EQ(o.size(), static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) ASSERT_EQ(o.get("key" + std::to_string(i))->asNumber(), i);
        EXPECT_FALSE(o.has("key" + std::to_string(n)));
        // set() of an existing key replaces in place.
        o.set("key1", "one");
        EXPECT_EQ(o.members()[1].first, "key1");
        EXPECT_EQ(o.members()[1].second.asString(), "one");
        EXPECT_EQ(o.size(), static_cast<size_t>(n));
        // erase() keeps the order of the rest and lookups stay right.
        EXPECT_TRUE(o.erase("key0"));
        EXPECT_FALSE(o.erase("key0"));
        EXPECT_FALSE(o.has("key0"));
        EXPECT_EQ(o.members()[0].first, "key1");
        for (int i = 1; i < n; ++i) ASSERT_TRUE(o.has("key" + std::to_string(i)));
        o.set("key0", 0);
        EXPECT_EQ(o.members().back().first, "key0");
        EXPECT_EQ(o.get("key0")->asNumber(), 0.0);
    }
}

// Large objects find members by the low bits of the keys' hash: keys that differ only in their
// last bytes (numbered names) spread over the slots as random ones would (4096 keys into 4096
// slots fill about 2590).
TEST(JsonValue, IndexHashSpreadsKeysThatDifferOnlyAtTheEnd) {
    for (const char* format : {"item-%04d", "%d", "k%05d", "prefix/long/key/number-%06d"}) {
        SCOPED_TRACE(format);
        std::set<uint64_t> slots;
        for (int i = 0; i < 4096; ++i) {
            char key[64];
            std::snprintf(key, sizeof key, format, i);
            slots.insert(keyHash(key) & 4095);
        }
        EXPECT_GT(slots.size(), 2400u);
    }
}

TEST(JsonValue, WrongKindReadsAreNeutral) {
    const Value n(3.5);
    EXPECT_EQ(n.asString(), "");
    EXPECT_FALSE(n.asBool());
    EXPECT_EQ(n.size(), 0u);
    EXPECT_TRUE(n.items().empty());
    EXPECT_TRUE(n.members().empty());
    EXPECT_TRUE(n.at(0).isNull());
    EXPECT_EQ(Value("x").asNumber(), 0.0);
    EXPECT_TRUE(parseOk("[1]").at(1).isNull());
    Value s("text");
    s.push(1);
    s.set("a", 1);
    EXPECT_FALSE(s.erase("a"));
    EXPECT_EQ(write(s), "\"text\"");
    EXPECT_TRUE(Value(static_cast<const char*>(nullptr)).isNull());
    EXPECT_EQ(Value(int64_t{1} << 40).asNumber(), 1099511627776.0);
    EXPECT_EQ(Value(std::string_view("ab")).asString(), "ab");
}

TEST(JsonValue, StructuralEquality) {
    EXPECT_EQ(parseOk(R"({"a":1,"b":[true,null]})"), parseOk(R"({"b":[true,null],"a":1.0})"));
    EXPECT_NE(parseOk(R"({"a":1})"), parseOk(R"({"a":1,"b":2})"));
    EXPECT_NE(parseOk(R"({"a":1})"), parseOk(R"({"b":1})"));
    EXPECT_NE(parseOk("[1,2]"), parseOk("[2,1]"));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(), Value(false));
    EXPECT_EQ(Value(0.0), Value(-0.0));
}

TEST(JsonWrite, ContainerInsideItselfIsWrittenAsNull) {
    Value o = Value::object();
    o.set("n", 1);
    o.set("self", o);
    Value a = Value::array();
    a.push(o);
    EXPECT_EQ(write(o), R"({"n":1,"self":null})");
    EXPECT_EQ(write(a), R"([{"n":1,"self":null}])");
    o.erase("self");  // breaks the cycle so that the value is freed
    // The same container twice side by side is no cycle.
    Value twice = Value::array();
    twice.push(o);
    twice.push(o);
    EXPECT_EQ(write(twice), R"([{"n":1},{"n":1}])");
}

// The writer keeps its first levels apart from the deeper ones: a cycle closed far down, to a
// container on either side of that split, is still found.
TEST(JsonWrite, ContainerInsideItselfFarDownIsWrittenAsNull) {
    for (size_t back : {size_t{3}, size_t{20}}) {
        std::vector<Value> level(31);
        for (Value& v : level) v = Value::object();
        for (size_t i = 0; i + 1 < level.size(); ++i) level[i].set("c", level[i + 1]);
        level.back().set("back", level[back]);
        std::string expected;
        for (size_t i = 0; i + 1 < level.size(); ++i) expected += R"({"c":)";
        expected += R"({"back":null})";
        expected += std::string(level.size() - 1, '}');
        EXPECT_EQ(write(level[0]), expected) << back;
        level.back().erase("back");  // breaks the cycle so that the values are freed
    }
}

// Values made on one thread may be kept and freed on others, also after their thread ended.
// Freed documents' blocks are kept for the thread's next documents and given back when the
// thread ends; a document freed after that (by a thread-local holder built before) is freed
// outright. The sanitizers' run tells a block lost or freed twice.
TEST(JsonValue, DocumentsFreedAsTheirThreadEnds) {
    std::thread([] {
        static thread_local std::optional<Value> held;
        held = parseOk(R"({"a":[1,2,{"b":"c"}],"d":"a string of more than one block"})");
        for (int i = 0; i < 3; ++i) {  // the same document again: it takes the blocks the last left
            const ParseResult r = parse(R"([{"x":1},{"x":2},"another string of more than a block"])");
            ASSERT_TRUE(r);
            EXPECT_EQ(r.value->at(1).get("x")->asNumber(), 2.0);
        }
        EXPECT_EQ(held->get("d")->asString(), "a string of more than one block");
    }).join();
}

TEST(JsonValue, ValuesMoveBetweenThreads) {
    const std::string text = R"({"a":[1,"a string longer than fifteen",{"b":null}],"c":"d"})";
    std::vector<Value> made(8);
    std::vector<std::thread> makers;
    for (size_t t = 0; t < made.size(); ++t)
        makers.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) made[t] = *parse(text).value;
        });
    for (std::thread& t : makers) t.join();
    std::thread freer([&] {
        for (Value& v : made) {
            EXPECT_EQ(write(v), text);
            v = Value();
        }
    });
    freer.join();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(write(parseOk(text)), text);
}

// ---- robustness ----

// Valid documents mutated at random: every read ends in a value or an error, never a crash,
// and whatever is read writes back to a fixed point.
TEST(JsonRead, RandomlyMutatedDocuments) {
    const std::vector<std::string> seeds = {
        R"({"items":[{"id":1,"name":"Rusty \"old\" key","price":12.5,"tags":["a","b"],"p":{"x":-0.25e-3,"y":null}}]})",
        R"([1,-2,3.5e10,true,false,null,"\u00e9\ud83d\ude00\n",{"":[]},[[[{}]]]])",
        "\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 plain text that runs past a word or two\"",
        R"({"a":{"a":{"a":{"a":[0,1e308,1e-308,123456789012345678901]}}},"a":1})",
    };
    const char interesting[] = "{}[],:\"\\/ 0123456789.eE+-tfnu\x00\x1f\x7f\x80\xBF\xC2\xE0\xED\xF0\xF4\xFF";
    std::mt19937 rng(20240531);
    int parsed = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string doc = seeds[rng() % seeds.size()];
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits && !doc.empty(); ++e) {
            const size_t at = rng() % doc.size();
            const char c = (rng() % 2) ? interesting[rng() % (sizeof interesting - 1)] : static_cast<char>(rng());
            switch (rng() % 5) {
                case 0: doc[at] = c; break;
                case 1: doc.insert(doc.begin() + static_cast<ptrdiff_t>(at), c); break;
                case 2: doc.erase(at, 1 + rng() % 3); break;
                case 3: doc.insert(at, doc.substr(rng() % doc.size(), rng() % 16)); break;
                case 4: doc.resize(at); break;
            }
        }
        const ParseResult r = parse(doc);
        if (r) {
            ++parsed;
            const std::string out = write(*r.value);
            const ParseResult again = parse(out);
            ASSERT_TRUE(again) << doc;
            ASSERT_EQ(write(*again.value), out) << doc;
        } else {
            ASSERT_LE(r.error.offset, doc.size()) << doc;
            ASSERT_FALSE(r.error.message.empty());
        }
    }
    EXPECT_GT(parsed, 50);  // the mutations leave some documents valid
}

}  // namespace
}  // namespace rt::json
