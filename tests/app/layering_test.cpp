// The product folders depend one way: app -> game -> sdk -> runtime, extensions -> runtime, and
// app wires extensions in. This reads every include of the product's sources and fails on any
// edge the layers do not allow, naming the file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each product folder may include besides itself: the layers below it.
const std::map<std::string, std::set<std::string>>& allowed() {
    static const std::map<std::string, std::set<std::string>> table{
        {"runtime", {}},
        {"extensions", {"runtime"}},
        {"sdk", {"runtime"}},
        {"game", {"sdk", "runtime"}},
        {"app", {"game", "sdk", "runtime", "extensions"}},
    };
    return table;
}

// The top-level folder of the source tree that an include names, or "" when it names none (a
// system header). A path that starts with a folder of the root names that folder; any other is
// looked up beside the including file.
std::string folderOf(const fs::path& root, const fs::path& includer, const std::string& target) {
    const std::string first = target.substr(0, target.find('/'));
    if (first != "." && first != ".." && target.find('/') != std::string::npos && fs::is_directory(root / first))
        return first;
    const fs::path beside = includer.parent_path() / target;
    if (!fs::exists(beside)) return "";
    const fs::path rel = fs::relative(fs::weakly_canonical(beside), fs::weakly_canonical(root));
    return rel.empty() ? "" : rel.begin()->string();
}

TEST(Layering, ProductIncludesFollowTheLayers) {
    const fs::path root = GNARL_SOURCE_DIR;
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> violations;
    size_t files = 0;
    for (const auto& [from, may] : allowed()) {
        ASSERT_TRUE(fs::is_directory(root / from)) << from;
        for (const auto& entry : fs::recursive_directory_iterator(root / from)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".hpp" && ext != ".cpp" && ext != ".h")) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string to = folderOf(root, entry.path(), m[1].str());
                if (to.empty() || to == from || may.count(to)) continue;
                violations.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(n) + ": " +
                                     from + " -> " + to + " (" + m[1].str() + ")");
            }
        }
    }
    EXPECT_GT(files, 100u);  // the walk found the sources at all
    std::string report;
    for (const auto& v : violations) report += "\n  " + v;
    EXPECT_TRUE(violations.empty()) << "includes outside the layers:" << report;
}

}  // namespace
