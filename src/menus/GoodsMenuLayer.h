#pragma once
// The goods panel of the heads-up layer: one list row per goods (indices 0 to 14) with its
// name, icon, count made, the price of the next making or the seconds left while one runs, and
// a balloon with its description or its two effect lines.
//
// Built and kept like the cat panel: setup() on every showing, the per-frame update while
// shown, so the seconds count down and a making finished elsewhere refreshes its row through
// the goods' isChanged. Texts come from the goods table, read once at creation; rows follow
// the goods' indices whatever the table's order, and a goods without a table row shows the
// locked texts. A frame with nothing to change allocates nothing.

#include <array>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "menus/GoodsTable.h"
#include "menus/MenuPanelLayer.h"
#include "model/GameData.h"

namespace engine {
class Sprite;
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine

namespace util {
class LayoutNodes;
}

class GoodsMenuLayer : public MenuPanelLayer {
public:
    // Null (logged) when the panel's layout cannot be loaded.
    static GoodsMenuLayer* create();

    void setup() override;

    void updateItemNode();
    void updateGoodsNameText(int i);
    void updateGoodsIcon(int i);
    void updateExplanationText(int i);
    void updatePriceValueText(int i);
    void updateGoodsNumValueText(int i);
    void updateTimeValueText(int i);

    void update(float dt) override;
    void onEnter() override;

protected:
    GoodsMenuLayer() = default;
    bool init() override;

private:
    static constexpr int kRowCount = GameData::kActiveEntryCount;

    struct Row {
        engine::ui::Text* name = nullptr;
        engine::ui::Text* effectLine1 = nullptr;
        engine::ui::Text* effectLine2 = nullptr;
        engine::ui::Text* description = nullptr;
        engine::ui::Text* countCaption = nullptr;
        engine::ui::Text* count = nullptr;
        engine::ui::Text* price = nullptr;
        engine::ui::Text* timeCaption = nullptr;
        engine::ui::Text* secondsCaption = nullptr;
        engine::ui::Text* secondsLeft = nullptr;
        engine::ui::Text* maxLevel = nullptr;
        engine::Sprite* goodsIcon = nullptr;
        engine::Sprite* hairballIcon = nullptr;
        engine::Sprite* newIcon = nullptr;
        engine::Sprite* makingMark = nullptr;
        engine::Sprite* valuesBalloon = nullptr;
        engine::Sprite* descriptionBalloon = nullptr;
        engine::RefPtr<engine::ui::Button> makeButton;
        int shownSeconds = -1;  // what secondsLeft shows, so a steady second costs nothing
    };

    void buildRow(int i, util::LayoutNodes& nodes);
    bool showsOwnTexts(int i) const;
    void onMake(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    std::array<Row, kRowCount> rows_{};
    GoodsTable table_;
};
