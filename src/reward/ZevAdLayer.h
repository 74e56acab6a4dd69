#pragma once
// ZevAdLayer: the modal offer to watch an ad for a reward, a picture with a text and yes / no.
//
// A modal layer (nothing below it reacts) under a dimming layer that holds everything. Yes
// ("button_ad_yes") or no ("button_ad_no") dispatches the custom event set for it (none when it
// is "NoCallBack"), whose listener sends the command to the publisher; then the offer removes
// itself. The caller adds it to the running scene, then calls initLable and SetCallBack.

#include <string>

#include "engine/scene/Layer.h"
#include "util/ModalLayer.h"

class ZevAdLayer final : public util::ModalLayer {
public:
    static constexpr const char* kNoCallBack = "NoCallBack";
    static constexpr int kTextTag = 99;

    // Null (logged) when a picture is missing.
    static ZevAdLayer* create();

    // The offer's text, under tag 99 of the dimming layer.
    void initLable(const std::string& text);
    void SetCallBack(const std::string& yesEvent, const std::string& noEvent);

    engine::LayerColor* getDimmingLayer() const { return dimming_; }

protected:
    bool init() override;

private:
    void answer(const std::string& eventName);

    engine::LayerColor* dimming_ = nullptr;  // a child
    std::string yesEvent_ = kNoCallBack;
    std::string noEvent_ = kNoCallBack;
};
