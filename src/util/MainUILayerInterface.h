#pragma once
// What a menu panel offers the heads-up layer that hosts it: its base node (which the host
// slides and fades), set-up when it is shown, tear-down when it is hidden, and switching its
// buttons off while it moves. Every operation has a harmless default.
//
// The host holds panels as engine layers; this interface is never used to own or delete one,
// so its destructor is protected and not virtual.

namespace engine {
class Node;
}

namespace util {

class mainUILayerInterface {
public:
    // The panel's root node; null when the panel has none.
    virtual engine::Node* getBaseNode() { return nullptr; }
    // Refreshes the panel each time it is shown.
    virtual void setup() {}
    // Called when the panel is hidden.
    virtual void terminate() {}
    // While false every button of the panel ignores its touches.
    virtual void setEnableButton(bool /*enabled*/) {}

protected:
    mainUILayerInterface() = default;
    mainUILayerInterface(const mainUILayerInterface&) = default;
    mainUILayerInterface& operator=(const mainUILayerInterface&) = default;
    ~mainUILayerInterface() = default;
};

}  // namespace util
