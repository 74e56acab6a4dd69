#pragma once
// The cat panel of the heads-up layer: one list row per cat (indices 0 to 14) with its name,
// icon, level, next-level price and a balloon showing its mood message or its two production
// values. From here the player selects an owned cat for the room, buys the next locked cat and
// levels cats up.
//
// The heads-up layer creates the panel once and keeps it: setup() on every showing (which draws
// new moods), terminate() on hiding, the per-frame update only while shown. Texts come from
// the cat table, read once at creation; rows follow the cats' indices whatever the table's
// order, and a cat the table has no row for shows the locked texts. The production values are
// shown with the boost when one runs, and follow a boost that ends while the panel is shown.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "menus/CatTable.h"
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

class CatMenuLayer : public MenuPanelLayer {
public:
    // Null (logged) when the panel's layout cannot be loaded.
    static CatMenuLayer* create();

    void setup() override;
    // A cat that was at its leave limit and is now in the room gives half a tap stock.
    void terminate() override;

    // Visibility and button state of every row.
    void updateItemNode();
    void updateBuyButton(int i);
    void updateLevelValueText(int i);
    void updatePriceValueText(int i);
    void updateCatIcon(int i);
    void updateExplanationText(int i);
    void updateCatNameText(int i);
    // Draws every cat's mood; marks owned cats at their leave limit (but the room's) as leaving.
    void resetCatStatus();

    // Cats found at their leave limit by the last resetCatStatus().
    const std::vector<int>& getLeavingCats() const { return leavingCats_; }

    void update(float dt) override;
    void onEnter() override;

protected:
    CatMenuLayer() = default;
    bool init() override;

private:
    static constexpr int kRowCount = GameData::kActiveEntryCount;

    struct Row {
        engine::ui::Text* name = nullptr;
        engine::ui::Text* levelValue = nullptr;
        engine::ui::Text* levelCaption = nullptr;
        engine::ui::Text* price = nullptr;
        engine::ui::Text* status = nullptr;
        engine::ui::Text* value1 = nullptr;
        engine::ui::Text* value2 = nullptr;
        engine::ui::Text* value1Caption = nullptr;
        engine::ui::Text* value2Caption = nullptr;
        engine::ui::Text* nextLevelCaption = nullptr;
        engine::ui::Text* maxLevel = nullptr;
        engine::Sprite* newIcon = nullptr;
        engine::Sprite* selectIcon = nullptr;
        engine::Sprite* valuesBalloon = nullptr;
        engine::Sprite* messageBalloon = nullptr;
        engine::Sprite* hairballIcon = nullptr;
        engine::Sprite* catIcon = nullptr;
        engine::RefPtr<engine::ui::Button> buyButton;
        engine::RefPtr<engine::ui::Widget> selectArea;
        std::string iconFile;       // for the cat's mood, refilled by resetCatStatus
        std::string statusMessage;  // likewise
    };

    void buildRow(int i, util::LayoutNodes& nodes);
    // An owned cat whose table row exists shows its own texts; any other the locked ones.
    bool showsOwnTexts(int i) const;
    void onSelect(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onBuy(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    std::array<Row, kRowCount> rows_{};
    std::vector<int> leavingCats_;
    CatTable table_;
    bool valuesBoosted_ = false;  // the production values shown were made during a boost
};
