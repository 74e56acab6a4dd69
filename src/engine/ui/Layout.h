#pragma once
// A layout panel: a rectangle that groups widgets. It may fill itself with a background
// colour, clip its children to its rectangle and, when touch-enabled, take touches and report
// clicks. Its colour and opacity pass to its children (cascading on, as for every node).

#include "engine/base/Color.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Layout : public Widget {
public:
    enum class BackGroundColorType { None, Solid };

    static Layout* create();

    void setBackGroundColorType(BackGroundColorType type) { backgroundType_ = type; }
    BackGroundColorType getBackGroundColorType() const { return backgroundType_; }
    void setBackGroundColor(const Color3B& color) { backgroundColor_ = color; }
    const Color3B& getBackGroundColor() const { return backgroundColor_; }
    void setBackGroundColorOpacity(std::uint8_t opacity) { backgroundOpacity_ = opacity; }
    std::uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }

    std::string getDescription() const override;
    void draw(Renderer& renderer, const AffineTransform& world, std::uint8_t opacity,
              const Color3B& color) override;

protected:
    Layout() = default;
    bool init() override;

private:
    BackGroundColorType backgroundType_ = BackGroundColorType::None;
    Color3B backgroundColor_;
    std::uint8_t backgroundOpacity_ = 255;
};

}  // namespace engine::ui
