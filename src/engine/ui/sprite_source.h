#pragma once
// Where the UI finds pictures by name. The renderer's sprite registry installs
// itself here; tests install a fake. With nothing installed no picture exists.
#include "engine/render/draw_list.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    virtual std::optional<SpriteRef> Find(const std::string& name) = 0;

    static SpriteSource& Get();
    static void Install(std::unique_ptr<SpriteSource> source);
};

}  // namespace engine
