// System cursors through SDL, plus our own open-hand cursor, made on first use.
#pragma once

#include <array>
#include <memory>

#include "framework/platform/cursors.h"

struct SDL_Cursor;

namespace Kit {

class SdlCursors final : public Cursors {
 public:
  void Apply(int number) override;
  int Current() const override { return current_; }
  bool Visible() const override { return visible_; }

 private:
  struct CursorDeleter {
    void operator()(SDL_Cursor* cursor) const;
  };
  SDL_Cursor* CursorFor(CursorShape shape);

  std::array<std::unique_ptr<SDL_Cursor, CursorDeleter>, static_cast<std::size_t>(CursorShape::Hidden)> made_;
  std::array<bool, static_cast<std::size_t>(CursorShape::Hidden)> tried_{};
  int current_ = CURSOR_ARROW;
  bool visible_ = true;
};

}  // namespace Kit
