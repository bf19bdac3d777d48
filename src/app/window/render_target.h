// An offscreen framebuffer (colour + depth, optional multisampling) and the
// read-back of whatever framebuffer is bound into an Image.
#pragma once

#include <string>

#include "app/window/image.h"

namespace gfx {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // (Re)creates the target; false with a reason if the driver refuses.
  bool Create(int width, int height, int samples, std::string* error);
  // Binds the framebuffer the renderer should draw into.
  void Bind() const;
  // Resolves multisampling if any and returns the pixels, top row first.
  Image Read() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Release();
  int width_ = 0, height_ = 0, samples_ = 0;
  unsigned drawFbo_ = 0, resolveFbo_ = 0;
  unsigned colorRb_ = 0, depthRb_ = 0, resolveRb_ = 0;
};

// Reads the currently bound read framebuffer (e.g. the window) into an Image.
Image ReadFramebuffer(int width, int height);

}  // namespace gfx
