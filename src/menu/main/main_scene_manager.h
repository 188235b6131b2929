// The root of the main menu: the way to its five pages and to the widgets that belong to none of them.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace pipfort {

class ChatManager;
class LeaderboardManager;
class MenuBattle;
class MenuDices;
class MenuShop;
class Particles;
class ScrollRectExt;
class Text;

// From one of the two lists of chests below; a kind without a picture of its own borrows the first.
Sprite ChestPicture(const std::vector<Sprite>& pictures, int index);

class MainSceneManager final : public Component {
public:
    explicit MainSceneManager(Object& owner);

    // Tests false while the menu is not loaded.
    static Ref<MainSceneManager> Instance();

    // Its page buttons are the tabs, in the order of the pages.
    Ref<ScrollRectExt> pager;
    Ref<MenuShop> menuShop;
    Ref<MenuDices> menuDices;
    Ref<MenuBattle> menuBattle;
    Ref<LeaderboardManager> menuLeaderboardManager;
    Ref<ChatManager> menuChatManager;

    // By a chest's imageID - 1.
    std::vector<Sprite> closedChests;
    std::vector<Sprite> openedChests;

    std::vector<Ref<Text>> hardMoneyTexts;
    std::vector<Ref<Text>> softMoneyTexts;

    Ref<Object> tutorialFade;
    Ref<Object> tutorialArrow;
    Ref<Text> tutorialStartGameText;

    Ref<Particles> coinsAnim;
    Ref<Particles> gemsAnim;
    Ref<Particles> expAnim;
    Ref<Particles> expLoseAnim;
    Ref<Particles> cardsAnim;
    // By page, where the gems and the coins fly.
    std::vector<Ref<Object>> hardMoneyFields;
    std::vector<Ref<Object>> softMoneyFields;

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    void BindPager();
    void BindPages();
    void BindHeader();

    Ref<Object> _devMode;
};

}  // namespace pipfort
