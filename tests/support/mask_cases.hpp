// Texts for the secret masking: hostile shapes that must lose their secrets, and texts of the
// system that must come back byte for byte. Shared by the masking table and the run that
// sends the same secrets through a stand-in profile.
#pragma once

#include <string>
#include <vector>

namespace mask_cases {

struct Hostile {
    std::string in;
    std::string out;                   // the text masked
    std::vector<std::string> secrets;  // none of them may remain
};

const std::vector<Hostile>& hostile();
const std::vector<std::string>& harmless();

// `text` carried as a JSON string inside a JSON object: {"p":"<text escaped>"}.
std::string carried(const std::string& text);

}  // namespace mask_cases
