#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

#include "pack/steps/pictures/raster.h"

namespace Pack {

/// A PNG on which `--preview` shows sprites. Places are pixels from the top left.
class PreviewCanvas {
public:
    explicit PreviewCanvas(Engine::Vec2 size);
    PreviewCanvas(const PreviewCanvas&) = delete;
    PreviewCanvas& operator=(const PreviewCanvas&) = delete;
    ~PreviewCanvas();

    /// A tone on which both white and dark shapes show.
    void Panel(const Engine::Rect& area);
    /// `place` takes the drawing's own pixels, measured from its pivot, to the canvas.
    void Draw(const Raster& raster, const glm::mat3& place, const Engine::Color& tint = {});
    void Cross(Engine::Vec2 at);
    void Label(Engine::Vec2 baseline, const std::string& text);
    void Save(const std::filesystem::path& png) const;

private:
    void SetColor(const Engine::Color& color);

    cairo_surface_t* m_surface;
    cairo_t* m_cairo;
};

}  // namespace Pack
