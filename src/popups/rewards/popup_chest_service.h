// What a chest may hold, shown before it is taken: from the shop, for an ad, from the rating road or as the
// daily bonus. The co-op chest is only looked at here.
#pragma once

#include <array>
#include <string>

#include "app/routines/routine_task.h"
#include "net/tables/table_rows.h"
#include "popups/popup_controller.h"

namespace pipfort {

class ICharacterService;
class IPopupService;
class IServerService;
struct ParloTableChestsItem;
struct ParloTableTowersTypesItem;

// The amounts as they are shown; an empty text stands for none.
struct ChestContents {
    ChestContents(const ParloTableChestsItem& chest, const TableRows<ParloTableTowersTypesItem>& towerTypes);

    std::string softMoney;
    std::string hardMoney;
    std::array<std::string, 4> cards;  // By rarity - 1.
};

// The request as it was made, with the chest of the rating level found.
struct ChestRequest : IPopupChestService::Args {
    std::string price;
};

class PopupChest final : public Component {
public:
    using Component::Component;

    void Init(const TableRows<ParloTableTowersTypesItem>& towerTypes, const ParloTableChestsItem& chest,
              ChestRequest request);

private:
    void OnDestroy() override;
    void ShowRow(const std::string& name, const std::string& amount) const;
    void OpenChest();

    ChestRequest _request;
};

class PopupChestService final : public PopupController<IPopupChestService, PopupChest> {
public:
    using Dependencies = Inject<IServerService, ICharacterService, IPopupService>;
    PopupChestService(IServerService& serverService, ICharacterService& characterService,
                      IPopupService& popupService);

    // Waits while the change of level is on the screen; a later request replaces a waiting one.
    void Show(const Args& args) override;

private:
    Routine ShowPopupRoutine(Args args);
    void Fill(PopupChest& view, const Args& args) override;
    ChestRequest ReadRequest(const Args& args) const;
    void OnSceneUnloaded(int scene);

    IServerService& _serverService;
    ICharacterService& _characterService;
    IPopupService& _popupService;
    RoutineTaskPtr _showRoutine;
};

}  // namespace pipfort
