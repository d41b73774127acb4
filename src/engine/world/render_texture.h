#pragma once
// A picture that a camera draws into and a RawImage shows. Textures are shared by
// name, so a scene's camera and a view's image find the same one.
#include "engine/render/draw_list.h"

#include <memory>
#include <string>

namespace engine {

class RenderTexture {
public:
    // The texture of that name, made at that size if new (an existing one keeps
    // its size unless Resize is called).
    static std::shared_ptr<RenderTexture> Get(const std::string& name, int width, int height);
    // Null when no texture of that name is alive.
    static std::shared_ptr<RenderTexture> Find(const std::string& name);

    RenderTexture(std::string name, int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Resize(int width, int height);
    // The id a draw list names to sample it.
    TextureId Texture() const { return texture_; }

private:
    std::string name_;
    int width_, height_;
    TextureId texture_;
};

}  // namespace engine
