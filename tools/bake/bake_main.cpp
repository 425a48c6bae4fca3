/*
 * Takes the first command-line word as the command and hands the rest to BakeAtlas, BakeIndex or
 * BakeSound. An unknown command or a wrong number of words prints the usage and exits with 2; an
 * exception prints its message and exits with 1.
 */
#include <fmt/format.h>

#include <exception>
#include <string>
#include <vector>

#include "bake/atlas.h"
#include "bake/sound.h"

namespace {

// Used as a format string, so a literal brace in here must be doubled.
constexpr char kUsage[] = R"(Usage:
  skarnel-bake atlas NAME OUTPUT_FOLDER WORK_FOLDER EMOJI_FONT SOURCE...
  skarnel-bake index OUTPUT SPRITE_LIST...
  skarnel-bake sound RECIPE OUTPUT WORK_FOLDER
)";

}  // namespace

int main(int argc, char** argv) {
  using namespace skarnel::bake;
  const std::vector<std::string> words(argv + 1, argv + argc);
  try {
    if (words.size() > 5 && words[0] == "atlas") {
      BakeAtlas({words[1], words[2], words[3], words[4], {words.begin() + 5, words.end()}});
    } else if (words.size() > 2 && words[0] == "index") {
      BakeIndex(words[1], {words.begin() + 2, words.end()});
    } else if (words.size() == 4 && words[0] == "sound") {
      BakeSound(words[1], words[2], words[3]);
    } else {
      fmt::print(stderr, kUsage);
      return 2;
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "skarnel-bake: {}\n", error.what());
    return 1;
  }
  return 0;
}
