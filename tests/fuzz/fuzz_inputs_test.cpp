// The fuzz targets' entry functions over their seeds and over every input a fuzzer has found
// (tests/data/fuzz/TARGET/): each must hold its checks, under the sanitizers too. A check that
// fails aborts, naming what broke.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fuzz/entries.hpp"

namespace {

class FuzzInputs : public testing::TestWithParam<const char*> {};

TEST_P(FuzzInputs, SeedsAndFoundInputsHoldEveryCheck) {
    const fuzz::Target* t = fuzz::target(GetParam());
    ASSERT_NE(t, nullptr);
    const std::vector<std::string> seeds = fuzz::seedInputs(*t);
    EXPECT_FALSE(seeds.empty());
    for (const std::string& input : seeds) t->entry(input);
    for (const std::string& input : fuzz::foundInputs(*t)) t->entry(input);
}

std::vector<const char*> targetNames() {
    std::vector<const char*> names;
    for (const fuzz::Target& t : fuzz::targets()) names.push_back(t.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzInputs, testing::ValuesIn(targetNames()),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
