#pragma once
// A list view: items laid out one after another along the scroll direction, from the top (a
// vertical list) or the left (a horizontal one), `itemsMargin` apart, and placed across the
// direction by the gravity. The inner container grows to hold every item; adding or removing
// items keeps the list's top (left) edge where the player had scrolled it.
//
// Items are children of the inner container, held by the list until they are removed; an item
// taken out of the container by other means simply drops out of the list.

#include <vector>

#include "engine/ui/ContainerItems.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

class ListView : public ScrollView {
public:
    enum class Gravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

    static ListView* create();

    void pushBackCustomItem(Node* item);
    // An index past the end appends.
    void insertCustomItem(Node* item, std::size_t index);
    // Out-of-range indexes are ignored.
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();

    std::vector<Node*> getItems() const;
    std::size_t getItemCount() const;
    // Null when out of range.
    Node* getItem(std::size_t index) const;
    // -1 when the node is not an item.
    int getIndex(const Node* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }

    // Lays the items out again (done after every change; call it after resizing an item).
    void doLayout();

    void setContentSize(const Size& size) override;
    std::string getDescription() const override;

protected:
    ListView() = default;
    bool init() override;

private:
    ContainerItems items_;
    float margin_ = 0;
    Gravity gravity_ = Gravity::CenterHorizontal;
};

}  // namespace engine::ui
