#pragma once

#include <filesystem>

#include "engine/scene/component.h"

namespace skarnel {

// A developer's probe of file access, which no scene of the game holds. When it starts, it logs its text file.
class HandleTextFile final : public Component {
 public:
  std::filesystem::path path = "Assets/Resources/test.txt";

  // Appends the line "Test".
  void WriteString() const;

 private:
  void Start() override;
};

}  // namespace skarnel
