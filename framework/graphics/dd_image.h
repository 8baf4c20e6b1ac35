// The display's back buffer: a memory image whose alpha is always 255, so
// every blit onto it uses the opaque-destination rules.  The display uploads
// its pixels (GetBits(), GetPitch() bytes per row, 0xAARRGGBB) to a texture
// whenever GetChangeCount() has moved since the last upload.
#pragma once

#include "framework/graphics/memory_image.h"

namespace Kit {

class DDImage : public MemoryImage {
 public:
  DDImage() = default;
  DDImage(int width, int height);

  // Allocates opaque black pixels at once.
  void Create(int width, int height) override;
  bool IsAlwaysOpaque() const override { return true; }
  // Clearing gives opaque black: the back buffer has no transparency.
  void ClearAll() override;
  void ClearRect(const Rect& rect) override;

  int GetPitch() const { return GetWidth() * 4; }

  // A cheaper, plainer picture: images blitted onto it lose their partial
  // transparency (see DropPartialAlpha). Off at start.
  void SetAlphaDisabled(bool disabled) { mAlphaDisabled = disabled; }
  bool IsAlphaDisabled() const override { return mAlphaDisabled; }

 private:
  bool mAlphaDisabled = false;
};

}  // namespace Kit
