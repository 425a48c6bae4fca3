#pragma once

#include <vector>

namespace skarnel::bake {

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

// Places the boxes, by their sizes, on as small a sheet as it finds, and returns the sheet.
// Throws when they do not fit the largest texture that every device takes.
Box Pack(std::vector<Box>& boxes);

}  // namespace skarnel::bake
