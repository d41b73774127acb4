/*
 * Keeps render textures findable by name through weak pointers, so the shared pointers its users
 * hold decide how long each one lives.
 */
#include "engine/world/render_texture.h"

#include "engine/render/textures.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::weak_ptr<RenderTexture>>& Named() {
    static std::map<std::string, std::weak_ptr<RenderTexture>> named;
    return named;
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Get(const std::string& name, int width, int height) {
    // A living texture wins over the requested size: asking for 256 by 256 after 512 by 512
    // returns the 512 one.
    if (auto found = Find(name)) return found;
    auto made = std::make_shared<RenderTexture>(name, width, height);
    Named()[name] = made;
    return made;
}

std::shared_ptr<RenderTexture> RenderTexture::Find(const std::string& name) {
    auto it = Named().find(name);
    if (it == Named().end()) return nullptr;
    auto alive = it->second.lock();
    // An expired entry is dropped on lookup, which keeps dead names from piling up.
    if (!alive) Named().erase(it);
    return alive;
}

RenderTexture::RenderTexture(std::string name, int width, int height)
    : name_(std::move(name)), width_(width > 0 ? width : 1), height_(height > 0 ? height : 1),
      texture_(Textures::AddTarget(width_, height_)) {}

RenderTexture::~RenderTexture() = default;

void RenderTexture::Resize(int width, int height) {
    // Clamped before the comparison, so Resize(0, 0) on a 1 by 1 texture returns early.
    width = width > 0 ? width : 1;
    height = height > 0 ? height : 1;
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    Textures::ResizeTarget(texture_, width_, height_);
}

}  // namespace engine
