/*
 * Builds the tables used to check the masking of secrets in text, and a helper that wraps a text
 * as a JSON string inside an object. One table pairs each input with the exact text expected after
 * masking and the pieces that must be gone from it; the other holds texts that must come through
 * unchanged. Both are built on first use and handed out by reference. The last two entries of the
 * first table pass through the helper three times, to reach secrets that lie under several layers
 * of escapes.
 */
#include "tests/support/mask_cases.hpp"

namespace mask_cases {

// Copies the text character by character between a fixed opening and closing, so {"a":1} gives
// {"p":"{\"a\":1}"}. Bytes other than quotes and backslashes pass through as they are, so the text
// must hold no raw control characters if the result is to be valid JSON.
std::string carried(const std::string& text) {
    std::string out = R"({"p":")";
    for (char c : text) {
        // Backslashes need escaping as well as quotes. With quotes alone, an inner \" would turn
        // into \\", which reads as an escaped backslash followed by the end of the string.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"}";
}

// The static is initialised once, on the first call, and the reference stays valid until the
// program ends. A new entry needs secrets that occur nowhere in its expected output, since none of
// them may remain there.
const std::vector<Hostile>& hostile() {
    static const std::vector<Hostile> cases = [] {
        // Each entry gives input, expected output and secrets. A quoted value keeps its quotes and
        // only the content becomes ***, while a number, array or object is replaced whole:
        // "tokens":["V1","V2"] becomes "tokens":***.
        std::vector<Hostile> c = {
            {R"({"token":"abc"})", R"({"token":"***"})", {"abc"}},
            {R"({"authToken" : "a\"b", "x":1})", R"({"authToken" : "***", "x":1})", {"a\\\"b"}},
            {R"({"accessToken":"A1","idToken":"B1","socialToken":"C1","rewardToken":"D1"})",
             R"({"accessToken":"***","idToken":"***","socialToken":"***","rewardToken":"***"})",
             {"A1", "B1", "C1", "D1"}},
            // values of every type
            {R"({"tokens":["V1","V2"],"n":2})", R"({"tokens":***,"n":2})", {"V1", "V2"}},
            {R"({"secret":{"v":"V3","w":[1,{"x":"]"}]},"n":2})", R"({"secret":***,"n":2})", {"V3"}},
            {R"({"socialToken":12345,"n":2})", R"({"socialToken":***,"n":2})", {"12345"}},
            {R"({"pwd":-1.5e3})", R"({"pwd":***})", {"1.5e3"}},
            // names written with escapes, spaces, other credential words
            {R"({"\u0074oken":"E1"})", R"({"\u0074oken":"***"})", {"E1"}},
            {R"({"auth token":"E2","Session-ID":"E3","x-api-key":"E4"})",
             R"({"auth token":"***","Session-ID":"***","x-api-key":"***"})", {"E2", "E3", "E4"}},
            {R"({"apiKey":"K1","api_key":"K2","pwd":"K3","passwd":"K4","credentials":{"u":"K5"},"clientSecret":"K6","refresh_token":"K7","cookie":"K8"})",
             R"({"apiKey":"***","api_key":"***","pwd":"***","passwd":"***","credentials":***,"clientSecret":"***","refresh_token":"***","cookie":"***"})",
             {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"}},
            // JSON inside JSON strings
            {R"(ffiLogin("{\"idToken\":\"xyz\",\"id\":\"7\"}"))", R"(ffiLogin("{\"idToken\":\"***\",\"id\":\"7\"}"))",
             {"xyz"}},
            // line breaks around the colon
            {"{\"token\"\n:\n\"L1\"}", "{\"token\"\n:\n\"***\"}", {"L1"}},
            {"password\n:\nL2 next", "password\n:\n*** next", {"L2"}},
            {R"({\n  \"token\":\n  \"L3\"})", R"({\n  \"token\":\n  \"***\"})", {"L3"}},
            // key=value, key: value, queries, headers
            {"accessToken=abc&next=1", "accessToken=***&next=1", {"abc"}},
            {"IDTOKEN=xyz; other=1", "IDTOKEN=***; other=1", {"xyz"}},
            {"password: hunter2 ok", "password: *** ok", {"hunter2"}},
            {"token='Q1' x", "token='***' x", {"Q1"}},
            {"token=Q3\x01" "Q4 next", "token=*** next", {"Q3", "Q4"}},
            {R"({"p":"C:\\token=Q2"})", R"({"p":"C:\\token=***"})", {"Q2"}},
            {"https://h.example/p?id=1&to%6Ben=P1&hl=en", "https://h.example/p?id=1&to%6Ben=***&hl=en", {"P1"}},
            {R"({"url":"https://h/p?a=1&access_token=P2#top"})", R"({"url":"https://h/p?a=1&access_token=***"})", {"P2"}},
            {"Authorization: Bearer H1", "Authorization: ***", {"H1"}},
            {"GET /x\r\nAuthorization: Basic H2==\r\nCookie: sid=H3; lang=H4\r\nAccept: */*",
             "GET /x\r\nAuthorization: ***\r\nCookie: ***\r\nAccept: */*", {"H2", "H3", "H4"}},
            {R"({"headers":"Authorization: Bearer H5\r\nHost: h"})", R"({"headers":"Authorization: ***\r\nHost: h"})",
             {"H5"}},
            {R"({"headers":"Host: h\r\nCookie: sid=H6; lang=H7"})", R"({"headers":"Host: h\r\nCookie: ***"})",
             {"H6", "H7"}},
            // the pump's line around a token payload
            {R"(onExtStatus: REWARD_TOKEN_RECEIVED == {"token":"R1"})",
             R"(onExtStatus: REWARD_TOKEN_RECEIVED == {"token":"***"})", {"R1"}},
            // a text cut short
            {R"({"token":"abc)", R"({"token":"***)", {"abc"}},
            {R"({"tokens":["abc",)", R"({"tokens":***)", {"abc"}},
            // an escaped backslash before a quote is no escaped quote
            {R"(Token:"\\"token":/)", R"(Token:"***"token":***)", {"/"}},
        };
        // Three levels of JSON inside JSON strings, and a key written with escapes at the deepest.
        std::string deep = R"({"n":1,"token":"D3"})", deepOut = R"({"n":1,"token":"***"})";
        // The secret value is an array here, so the expected text loses the brackets and inner
        // quotes too and keeps a bare ***.
        std::string esc = R"({"\u0073ecret":["D4"]})", escOut = R"({"\u0073ecret":***})";
        for (int i = 0; i < 3; ++i) {
            deep = carried(deep);
            // The expected text is wrapped exactly like the input, so the two differ only where
            // the secret stood and every layer of escapes around it has to survive the masking.
            deepOut = carried(deepOut);
            esc = carried(esc);
            escOut = carried(escOut);
        }
        // D3 and D4 contain no quote or backslash, so wrapping leaves them unaltered and their
        // plain form can be searched for at any depth.
        c.push_back({deep, deepOut, {"D3"}});
        c.push_back({esc, escOut, {"D4"}});
        return c;
    }();
    return cases;
}

// Several of these texts contain a credential word with nothing to hide after it, such as null,
// true or the comparison a == token. The value that is already *** requires that masking a masked
// text changes nothing.
const std::vector<std::string>& harmless() {
    static const std::vector<std::string> texts = {
        "",
        "token refreshed, levelStart",
        R"(onExtStatus: REWARD_TOKEN_RECEIVED == null)",
        R"(onExtStatus: REWARD_TOKEN_CLAIMED == {"reward":[{"id":1,"amount":5}]})",
        R"(onExtStatus REWARD_TOKEN_CLAIMED params: {"reward":[{"id":1,"amount":5}]})",
        R"(onExtStatus: REWARD_TOKEN_CLAIM_FAILED == {"rewardType":"coins","error":{"id":3,"name":"E","message":"no"}})",
        "open market://details?id=com.example.game&hl=en",
        "open https://play.example.com/store/apps/details?id=com.example.game&hl=en",
        "open itms-apps://itunes.example.com/app/id1234567?mt=8",
        R"(native io.brindlex.sdk.extensions.sdk.Brindlex TrackLevelStartEvent("{\"level\":3}") -> none)",
        R"(native io.brindlex.sdk.extensions.sdk.Brindlex TrackLevelCompleteEvent("{\"level\":3,\"score\":120}") -> none)",
        R"(log [Brindlex] TrackLevelFailedEvent {"level":"4","difficulty ":null})",
        R"({"token":null,"secret":"","cookie":true,"pwd":"***"})",
        R"(sdk::Token::refresh() if (a == token) b != token; x => token)",
        "at 12:30:05 level=3 frame=7",
        R"({"items":[{"id":1,"name":"item1","properties":{"rarity":"rare","power":12.5}}]})",
        "caf\xc3\xa9 \xe2\x80\xa6 (42 bytes)",
    };
    return texts;
}

}  // namespace mask_cases
