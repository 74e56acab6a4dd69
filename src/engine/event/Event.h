#pragma once
// The events listeners receive. They live on the dispatcher's caller's stack: do not keep them.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Touch;

class Event {
public:
    enum class Type { Touch, Keyboard, Mouse, Custom };
    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;
    Type getType() const { return type_; }
    // Keyboard and mouse events only: no listener after this one hears it (a dialog that answers the
    // back key keeps the screen below from acting on it too).
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    bool stopped_ = false;
};

class EventTouch : public Event {
public:
    enum class EventCode { Began, Moved, Ended, Cancelled };
    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::Touch), code_(code), touches_(std::move(touches)) {}
    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    std::vector<Touch*> touches_;
};

enum class KeyCode { Unknown, Back, Escape, Menu, Enter, Space, Left, Right, Up, Down };

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

// A turn of the mouse wheel over a point (design points, the scene's coordinates). Steps are
// notches, fractions on smooth wheels and touchpads: positive when turned away from the player
// (the content of a list moves down, showing what is above).
class EventMouse : public Event {
public:
    EventMouse(Vec2 location, float scrollSteps) : Event(Type::Mouse), location_(location), steps_(scrollSteps) {}
    Vec2 getLocation() const { return location_; }
    float getScrollSteps() const { return steps_; }

private:
    Vec2 location_;
    float steps_;
};

// A named event with a text datum ("" when none was given).
class EventCustom : public Event {
public:
    EventCustom(std::string name, std::string data)
        : Event(Type::Custom), name_(std::move(name)), data_(std::move(data)) {}
    const std::string& getEventName() const { return name_; }
    const std::string& getData() const { return data_; }

private:
    std::string name_;
    std::string data_;
};

}  // namespace engine
