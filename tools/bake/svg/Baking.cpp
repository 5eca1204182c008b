/*
 * Holds the helpers for reading sources, filling templates, splitting lines, running jobs in
 * parallel and writing results. Failures travel as exceptions, also out of worker threads, and
 * Blaming adds the place to their message. Output goes through WriteBakedFile, which gives a file
 * its final name after all its bytes are written.
 */
#include "bake/svg/Baking.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace foil
{

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&] {
        // The atomic counter hands each index to exactly one thread, and a slow job does not hold
        // up the others.
        for (std::size_t index = next++; index < count; index = next++)
        {
            // An exception that left a thread would end the program. It is kept instead, and the
            // remaining jobs still run.
            try
            {
                job(index);
            }
            catch (...)
            {
                const std::scoped_lock lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };

    // The number of cores may be reported as 0 when it is unknown, and at least one worker is
    // needed.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers)
        worker = std::thread(work);
    for (std::thread& worker : workers)
        worker.join();
    // With all workers joined, nobody else can touch `failure`, so no lock is needed.
    if (failure)
        std::rethrow_exception(failure);
}

std::string ReadSourceFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void Blaming(const std::string& where, const std::function<void()>& step)
{
    try
    {
        step();
    }
    catch (const std::exception& error)
    {
        throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
    }
}

std::vector<std::string> SplitWords(std::string_view line, std::string_view marks)
{
    // Starting with one empty word means that back() exists for the first letter. Empty words are
    // erased at the end.
    std::vector<std::string> words(1);
    bool isQuoted = false;
    for (size_t at = 0; at < line.size() && (isQuoted || !line.substr(at).starts_with("//")); ++at)
    {
        const char letter = line[at];
        isQuoted ^= letter == '"';
        // A mark closes the current word and opens a new one: with "=" as a mark, x=1 gives x, =
        // and 1. Inside quotes marks, spaces and "//" are plain text.
        if (!isQuoted && marks.find(letter) != marks.npos)
            words.insert(words.end(), {std::string(1, letter), ""});
        else if (!isQuoted && std::isspace(static_cast<unsigned char>(letter)))
            words.emplace_back();
        else
            words.back() += letter;
    }
    std::erase(words, "");
    return words;
}

std::string FillTemplate(const std::filesystem::path& file, const Variables& variables)
{
    const std::string text = ReadSourceFile(file);
    std::string filled;
    size_t done = 0;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', done))
    {
        const size_t close = text.find('}', open);
        const std::string name = text.substr(open + 1, close - open - 1);
        const auto variable = variables.find(name);
        // Without a closing brace the name runs to the end of the text, and this check must stop
        // it before `close` is used.
        if (close == text.npos || (!name.starts_with('@') && variable == variables.end()))
            throw std::runtime_error(fmt::format("{} needs a value for {}", file.filename().string(), name));
        // The search goes on in the template's own text, so braces inside an inserted value are
        // left as they are. Nested templates get the same variables.
        filled += text.substr(done, open - done);
        filled +=
            name.starts_with('@') ? FillTemplate(file.parent_path() / name.substr(1), variables) : variable->second;
        done = close + 1;
    }
    return filled + text.substr(done);
}

void WriteBakedFile(const std::filesystem::path& file, std::string_view bytes)
{
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path unfinished = file.string() + ".part";
    std::ofstream stream(unfinished, std::ios::binary);
    stream << bytes;
    // Closing writes out what is still buffered, so the check has to come after it. A failed write
    // leaves the old file in place.
    stream.close();
    if (!stream)
        throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(unfinished, file);
}

void WritePng(const std::filesystem::path& file, const Bitmap& bitmap)
{
    WriteBakedFile(file, EncodePng(bitmap));
}

} // namespace foil
