// Posts progress texts the way a gateway does during a description query, for the progress window's tests.
//
//   progress_poster [TEXT | --long N | --sleep MS | --hold MS]...
//
// --long posts N characters of words; --hold keeps the block's lock for MS milliseconds.
#include "formats/progress_block.h"

#include <chrono>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    const ov::ProgressPoster poster;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--long" && i + 1 < argc) {
            const std::size_t count = std::stoul(argv[++i]);
            std::string text;
            while (text.size() < count)
                text += "medium " + std::to_string(text.size()) + " ";
            text.resize(count);
            poster.post(text);
        } else if (word == "--sleep" && i + 1 < argc) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argv[++i])));
        } else if (word == "--hold" && i + 1 < argc) {
            const auto lock = ov::NamedLock::acquire(ov::kProgressLockName, std::chrono::seconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argv[++i])));
        } else {
            poster.post(word);
        }
    }
    return poster.linked() ? 0 : 1;
}
