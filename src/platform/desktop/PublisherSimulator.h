#pragma once
// The desktop's stand-in for the publisher's side of the app. Each ad command shows an ad card
// and, when the card ends (after its countdown or closed early), answers with the callback code
// the game relies on: "ADCat" 2, "ADGoods" 3, "ADRoom" 1, "ADCloub" 4, "ShopAD0" 4,
// "ShopAD1" 5, "ShopAD2" 6, "ShopAD3" 7. "Quite" is answered 50 on the next frame, "Start" not
// at all (the game keeps its own quit dialog), "Tap1" and "Tap2" open the maker's page. Answers
// go through the publisher's native entry point, as on the phone.

#include <optional>
#include <string_view>

namespace platform::desktop {

class PublisherSimulator {
public:
    PublisherSimulator() = default;
    PublisherSimulator(const PublisherSimulator&) = delete;
    PublisherSimulator& operator=(const PublisherSimulator&) = delete;
    ~PublisherSimulator();

    // The code an ad command is answered with after its card; nothing for other commands.
    static std::optional<int> adAnswer(std::string_view command);

    void handle(std::string_view command);
};

}  // namespace platform::desktop
