/*
 * Stores a text, measures it and, in the two resize modes, fits the widget's size to it. SetText
 * is the point where this happens: it stores the text, sets the size from PrintedSize and then
 * runs the action. A later change of font size or spacing does not measure again by itself.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/TextCodes.h"

namespace engine::ui {

Label::Label(const Label& other)
    : Widget(other),
      font(other.font),
      fontSize(other.fontSize),
      fontStyle(other.fontStyle),
      effectStyle(other.effectStyle),
      effectColor(other.effectColor),
      effectDistance(other.effectDistance),
      spacingX(other.spacingX),
      spacingY(other.spacingY),
      maxLines(other.maxLines),
      overflow(other.overflow),
      supportEncoding(other.supportEncoding),
      text_(other.text_) {}

namespace {
// A printed measure as a whole size; one past the int range (a huge font) converts to nothing
// defined, so it stops at the int range's ends.
int WholeSize(float measure) {
  const float up = std::ceil(measure);
  // The negated test also catches NaN. The bound is 2 to the 31st, which a float holds exactly,
  // unlike the largest int.
  if (!(up < 2147483648.0f)) return std::numeric_limits<int>::max();
  if (up < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(up);
}
}  // namespace

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  if (overflow == Overflow::ResizeFreely || overflow == Overflow::ResizeHeight) {
    const Vector2 size = PrintedSize();
    if (overflow == Overflow::ResizeFreely) width = WholeSize(size.x);
    height = WholeSize(size.y);
  }
  // Comes after the resizing, so clearing the text still shrinks the box to 0, but the action does
  // not run.
  if (text_.empty()) return;
  if (auto action = TextUpdateAction) action();  // a copy: it may replace itself
}

std::string Label::ShownText() const { return supportEncoding ? TextCodes::Strip(text_) : text_; }

Vector2 Label::PrintedSize() const {
  const std::string shown = ShownText();
  float widest = 0, line = 0;
  int lines = shown.empty() ? 0 : 1;
  int inLine = 0;
  const float size = static_cast<float>(std::max(fontSize, 0));
  for (size_t i = 0; i < shown.size();) {
    const auto lead = static_cast<unsigned char>(shown[i]);
    const size_t length = TextCodes::Utf8Length(lead);
    // Relies on Utf8Length giving at least 1 for every byte; a 0 would never end the loop.
    i += length;
    if (lead == '\n') {
      widest = std::max(widest, line);
      line = 0;
      inLine = 0;
      if (maxLines > 0 && lines >= maxLines) break;
      ++lines;
      continue;
    }
    // Spacing goes between characters only: at size 24 and spacingX 2, "aé" measures 12 + 2 + 24 =
    // 38.
    if (inLine > 0) line += static_cast<float>(spacingX);
    line += length == 1 ? size * 0.5f : size;
    ++inLine;
  }
  widest = std::max(widest, line);
  // Two lines at size 24 with spacingY 4 take 48 + 4 = 52; a trailing line feed counts as one
  // more, empty line.
  const float height = lines > 0 ? static_cast<float>(lines) * size +
                                       static_cast<float>(lines - 1) * static_cast<float>(spacingY)
                                 : 0.0f;
  return {widest, height};
}

}  // namespace engine::ui
