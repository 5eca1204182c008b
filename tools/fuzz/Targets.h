#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace foil::fuzz
{

// One reader of the game's files, fed as the game feeds it: the bytes are written to its file in the data folder and
// read back through the game's own code. It must never crash, hang or change the file it reads.
struct Target
{
    std::string name;
    std::string file;
    std::function<std::vector<std::string>()> seeds; // good files to spoil
    std::function<void()> read;
};

const std::vector<Target>& Targets();

} // namespace foil::fuzz
