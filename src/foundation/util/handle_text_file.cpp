#include "foundation/util/handle_text_file.h"

#include <spdlog/spdlog.h>

#include <fstream>
#include <iterator>
#include <string>

namespace skarnel {

void HandleTextFile::Start() {
  std::ifstream file(path);
  if (!file) {
    spdlog::error("[HandleTextFile] Cannot read {}", path.string());
    return;
  }
  // The second read starts at the end of the file, so it shows that the first left nothing behind.
  for (int read = 0; read < 2; ++read) {
    spdlog::info(" &&&&&&&&&&&&&&&&&&------->>> {}", std::string(std::istreambuf_iterator<char>(file), {}));
  }
}

void HandleTextFile::WriteString() const {
  std::ofstream file(path, std::ios::app);
  if (!(file << "Test\n" << std::flush)) spdlog::error("[HandleTextFile] Cannot write {}", path.string());
}

}  // namespace skarnel
