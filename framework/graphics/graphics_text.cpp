// Graphics context: text through the current font, with inline colour codes
// and word wrapping.
#include "framework/graphics/graphics.h"

#include <algorithm>
#include <string>

namespace Kit {
namespace {

// A colour code is a caret, six characters and one closing character.
constexpr size_t kCodeLength = 8;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// The 0xRRGGBB a code's six characters name ("oldclr" gives oldColor, any
// other word starting with "o" black).
uint32_t CodeColor(std::string_view word, uint32_t oldColor) {
  if (word[0] == 'o') return word == "oldclr" ? oldColor : 0;
  uint32_t rgb = 0;
  for (const char c : word) rgb = (rgb << 4) | static_cast<uint32_t>(HexDigit(c));
  return rgb;
}

std::string_view Substring(std::string_view text, int offset, int length) {
  const size_t start = std::min(static_cast<size_t>(std::max(offset, 0)), text.size());
  const size_t rest = text.size() - start;
  const size_t count = length < 0 ? rest : std::min(static_cast<size_t>(length), rest);
  return text.substr(start, count);
}

}  // namespace

void Graphics::DrawString(std::string_view text, int x, int y) {
  if (mFont != nullptr) mFont->DrawText(*this, x, y, text, mColor, mClipRect);
}

int Graphics::TextWidth(std::string_view text) {
  return mFont != nullptr ? mFont->TextWidth(text) : 0;
}

int Graphics::WriteText(std::string_view text, int x, int y, int width, int justify, bool draw,
                        int offset, int length, int oldColor) {
  if (mFont == nullptr) return 0;
  const std::string_view line = Substring(text, offset, length);
  if (draw && (justify == 0 || justify == 1)) {
    const int measured = WriteText(line, x, y, width, -1, false, 0, -1, oldColor);
    x += justify == 0 ? (width - measured) / 2 : width - measured;
  }
  const uint32_t restore = oldColor == -1 ? mColor.ToInt() : static_cast<uint32_t>(oldColor);
  std::string segment;
  int pen = 0;
  size_t i = 0;
  for (; i < line.size(); ++i) {
    const char c = line[i];
    if (c != '^') {
      segment += c;
      continue;
    }
    if (i + 1 < line.size() && line[i + 1] == '^') {
      segment += '^';
      ++i;
      continue;
    }
    if (line.size() - i < kCodeLength) break;  // an unfinished code ends the text
    const uint32_t rgb = CodeColor(line.substr(i + 1, 6), restore);
    if (draw) {
      if (!segment.empty()) DrawString(segment, x + pen, y);
      mColor = Color(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                     static_cast<int>(rgb & 0xFF), mColor.mAlpha);
    }
    pen += TextWidth(segment);
    segment.clear();
    i += kCodeLength - 1;
  }
  if (draw && !segment.empty()) DrawString(segment, x + pen, y);
  return pen + TextWidth(segment);
}

int Graphics::WriteWrapped(const Rect& rect, std::string_view text, int lineSpacing,
                           int justify) {
  if (mFont == nullptr) return 0;
  const Color saved = mColor;
  // An opaque colour is passed with its alpha byte cleared, which still
  // unpacks as opaque.
  uint32_t packed = saved.ToInt();
  if (saved.mAlpha >= 255) packed &= 0x00FFFFFFu;
  const int oldColor = static_cast<int>(packed);
  if (lineSpacing == -1) lineSpacing = mFont->GetLineSpacing();

  const int y0 = mFont->GetAscent() - mFont->GetAscentPadding();
  int y = y0;
  auto drawLine = [&](size_t start, size_t end) {
    // Every line is written, also outside the clip, so colour codes on
    // lines scrolled out of view still colour the lines after them.
    WriteText(text.substr(start, end - start), rect.mX, rect.mY + y, rect.mWidth, justify, true,
              0, -1, oldColor);
    y += lineSpacing;
  };

  size_t lineStart = 0;
  long long lastSpace = -1;
  int lineWidth = 0;
  char prev = 0;
  size_t i = 0;
  while (i < text.size()) {
    const size_t charStart = i;
    const char c = text[i];
    if (c == '^' && i + 1 < text.size()) {
      if (text[i + 1] != '^') {
        i += kCodeLength;  // colour codes take no width
        continue;
      }
      ++i;  // "^^" measures as one caret
    }
    bool lineFeed = false;
    if (c == ' ') {
      lastSpace = static_cast<long long>(i);
    } else if (c == '\n') {
      lastSpace = static_cast<long long>(i);
      lineFeed = true;
    }
    if (!lineFeed) {
      lineWidth += mFont->CharWidthKern(c, prev);
      prev = c;
      if (lineWidth <= rect.mWidth) {
        ++i;
        continue;
      }
    }
    if (lastSpace < 0) {
      // The character that did not fit starts the next line, unless it is
      // the line's first: every line takes at least one.
      const size_t end = charStart == lineStart ? i + 1 : charStart;
      drawLine(lineStart, end);
      lineStart = end;
    } else {
      const size_t spaceAt = static_cast<size_t>(lastSpace);
      drawLine(lineStart, spaceAt);
      lineStart = spaceAt + 1;
      if (!lineFeed && text[spaceAt] != '\n') {
        while (lineStart < text.size() && text[lineStart] == ' ') ++lineStart;
      }
    }
    i = lineStart;
    lineWidth = 0;
    lastSpace = -1;
    prev = 0;
  }
  if (lineStart < text.size()) {
    drawLine(lineStart, text.size());
  } else if (!text.empty() && text.back() == '\n') {
    y += lineSpacing;
  }
  mColor = saved;
  return y - lineSpacing + mFont->GetDescent();
}

int Graphics::MeasureWrappedHeight(Font* font, int width, std::string_view text, int lineSpacing) {
  Graphics g;
  g.SetFont(font);
  return g.WriteWrapped({0, 0, width, 0}, text, lineSpacing, -1);
}

}  // namespace Kit
