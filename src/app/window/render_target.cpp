/*
 * Draws go to an offscreen framebuffer, and Read copies its pixels into an Image. With
 * multisampling a second, single-sample framebuffer takes the resolved colour, because
 * glReadPixels cannot read a multisampled one. Create must succeed before Bind, and a GL context
 * must be current whenever GL objects are made, used or released.
 */
#include "app/window/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace gfx {

RenderTarget::~RenderTarget() {
  Release();
}

// Zeroing the names makes a repeated call harmless and tells Read that there is no target.
void RenderTarget::Release() {
  if (drawFbo_) glDeleteFramebuffers(1, &drawFbo_);
  if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
  unsigned rbs[] = {colorRb_, depthRb_, resolveRb_};
  for (unsigned rb : rbs)
    if (rb) glDeleteRenderbuffers(1, &rb);
  drawFbo_ = resolveFbo_ = colorRb_ = depthRb_ = resolveRb_ = 0;
}

// Checks whichever framebuffer is bound to GL_FRAMEBUFFER, so bind it first. error may be null.
static bool Complete(const char* what, std::string* error) {
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status == GL_FRAMEBUFFER_COMPLETE) return true;
  if (error)
    *error = std::string(what) + " framebuffer incomplete (status " + std::to_string(status) + ")";
  return false;
}

// Drops the old target first, so its pixels are lost even when the new one fails. Afterwards the
// default framebuffer is bound.
bool RenderTarget::Create(int width, int height, int samples, std::string* error) {
  Release();
  if (width <= 0 || height <= 0) {
    if (error) *error = "render target needs a positive size";
    return false;
  }
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // 8 samples with a driver limit of 4 become 4; a request of 1 or less becomes 0, plain storage
  // with no resolve step.
  samples_ = samples > 1 ? std::min<int>(samples, maxSamples) : 0;
  width_ = width;
  height_ = height;

  glGenFramebuffers(1, &drawFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glGenRenderbuffers(1, &colorRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, colorRb_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
  glGenRenderbuffers(1, &depthRb_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  bool ok = Complete("offscreen", error);
  if (ok && samples_ > 0) {
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glGenRenderbuffers(1, &resolveRb_);
    glBindRenderbuffer(GL_RENDERBUFFER, resolveRb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveRb_);
    ok = Complete("resolve", error);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!ok) Release();
  return ok;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glViewport(0, 0, width_, height_);
}

Image RenderTarget::Read() const {
  if (!drawFbo_) return {};
  if (resolveFbo_) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
  } else {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
  }
  Image img = ReadFramebuffer(width_, height_);
  // Binds the draw framebuffer for both reading and drawing again, so rendering can go on after a
  // read.
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  return img;
}

Image ReadFramebuffer(int width, int height) {
  Image img(width, height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  // GL returns the bottom row first.
  img.FlipVertically();
  return img;
}

}  // namespace gfx
