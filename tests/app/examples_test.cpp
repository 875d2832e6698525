// Every scenario of scenarios/examples runs in-process on a data folder of its own and passes.
// A scenario NAME.gnarl that starts from a saved game has its records in records/NAME/, copied
// into the data folder first (`gnarl run` takes a copy of that folder as --data). Their stand-in
// profiles (profiles/NAME) are read from the scenario's own folder, wherever the run starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "tests/app/app_fixture.hpp"

namespace {

namespace fs = std::filesystem;

fs::path examples() { return fs::path(GNARL_SOURCE_DIR) / "scenarios" / "examples"; }

std::vector<std::string> exampleNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(examples()))
        if (entry.path().extension() == ".gnarl") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Example : public testing::TestWithParam<std::string> {};

TEST_P(Example, Passes) {
    apptest::DriverWorld w;
    const fs::path seed = examples() / "records" / GetParam();
    if (fs::is_directory(seed)) {
        fs::create_directories(w.data.path() / "store");
        for (const auto& entry : fs::directory_iterator(seed))
            fs::copy_file(entry.path(), w.data.path() / "store" / entry.path().filename());
    }
    const fs::path file = examples() / (GetParam() + ".gnarl");
    EXPECT_EQ(w.driver->runFile(file), app::Status::Ok) << w.err.str();
}

std::string nameOf(const testing::TestParamInfo<std::string>& info) {
    std::string n = info.param;
    std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return n;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Example, testing::ValuesIn(exampleNames()), nameOf);

// An empty folder would otherwise pass without running anything.
TEST(Examples, AreFound) { EXPECT_FALSE(exampleNames().empty()); }

}  // namespace
