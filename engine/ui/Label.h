#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// A text. The text keeps its inline codes (TextCodes); what is measured and shown skips them.
class Label : public Widget {
 public:
  enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
  enum class Effect { None, Shadow, Outline, Outline8 };
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };

  Label() = default;
  Label(const Label& other);  // copies the look and the text, not TextUpdateAction

  std::string font;
  int fontSize = 24;
  FontStyle fontStyle = FontStyle::Normal;
  Effect effectStyle = Effect::None;
  Color effectColor{0, 0, 0, 1};
  Vector2 effectDistance{1, 1};
  int spacingX = 0;
  int spacingY = 0;
  int maxLines = 0;  // 0: no limit
  Overflow overflow = Overflow::ShrinkContent;
  bool supportEncoding = true;  // colour and underline codes are read, not shown
  // Runs after the text changed to a different, non-empty text.
  std::function<void()> TextUpdateAction;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // The text as shown: codes taken out when supportEncoding.
  std::string ShownText() const;
  // Width and height the text takes at the font size: ASCII characters count half the font
  // size, others the full size, plus the spacing; lines beyond maxLines are cut.
  Vector2 PrintedSize() const;

 private:
  std::string text_;
};

}  // namespace engine::ui
