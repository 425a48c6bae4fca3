#pragma once

#include <optional>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/widget.h"

namespace skarnel {

// Text that fits itself into the widget's size. A side of 0 is as large as the text needs.
class Label final : public Widget {
 public:
  explicit Label(std::string text = "", const TextStyle& style = {}, Vec2 box = Vec2(0));

  const std::string& Text() const { return m_text; }
  void SetText(std::string text);
  const TextStyle& Style() const { return m_style; }
  void SetStyle(const TextStyle& style);

  // What the text takes up, in units.
  Vec2 PrintedSize() const;
  // How large its letters are printed, in units.
  float LetterSize() const;
  // The text as printed: with the line breaks and the ellipsis that fitting it took.
  std::string PrintedText() const;

  Rect LocalRect() const override;
  void Draw(Canvas& canvas, const Transform& toPixels, Color color) const override;

 private:
  struct Printed {
    TextBlock block;
    Vec2 box;
    float density;
  };

  const Printed& Print(float density) const;

  std::string m_text;
  TextStyle m_style;
  mutable std::optional<Printed> m_printed;
};

}  // namespace skarnel
