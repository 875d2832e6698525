// The entry functions of the fuzz targets: each takes one input of a reader of outside input and
// checks what must hold for every input. A check that fails prints what broke and aborts, which
// is a crash to the fuzzer; the regression tests feed the same functions the inputs found.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Entry = void (*)(std::string_view input);

struct Target {
    const char* name;
    Entry entry;
    // Seed inputs: files under these folders of the source tree (with these endings), and
    // small inputs of its own.
    std::vector<const char*> seedFolders;
    std::vector<const char*> seedEndings;
    std::vector<std::string> seeds;
};

const std::vector<Target>& targets();
const Target* target(std::string_view name);
// The seeds of a target: its own inputs, then the files of its seed folders (sorted).
std::vector<std::string> seedInputs(const Target& target);
// The inputs a fuzzer found that once broke a target: tests/data/fuzz/TARGET/*.
std::vector<std::string> foundInputs(const Target& target);

// The JSON reader: whatever it accepts, the writer writes, the reader reads back, and writing
// that again gives the same text.
void json(std::string_view input);
// The kit's tolerant reader and its record readers (the first byte picks the record): they never
// fail, and a record read is written as a JSON object.
void kit(std::string_view input);
// The scenario parser, one line at a time, and every pattern it accepts matched against every line.
void scenario(std::string_view input);
// The catalogue loader on one file's text, then making every symbol it accepted.
void catalogue(std::string_view input);
// The game's saved record as the file of the data folder: read (or moved aside) and repaired by
// the document object, saved, read again and saved again to the same bytes.
void record(std::string_view input);
// Masking: twice is once, and a secret planted in any of the key forms never survives.
void mask(std::string_view input);

}  // namespace fuzz
