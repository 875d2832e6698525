// The kit's queryable view of the game-data catalogue. Every rebuild that receives a catalogue
// text replaces the four fields with new objects and lists; objects handed out before stay as
// they were.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexGameData.hpp"
#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogueObjects.hpp"

namespace sdk::helpers::gamedata {

class BrindlexGameDataHelper {
public:
    template <class T>
    using List = std::optional<std::vector<std::shared_ptr<T>>>;

    // A first rebuild.
    BrindlexGameDataHelper();

    // Absent until the first rebuild that receives a catalogue text.
    std::shared_ptr<::sdk::helpers::gamedata::Shop> Shop;
    List<Currency> Currencies{std::in_place};
    List<Item> Items{std::in_place};
    List<Bundle> Bundles{std::in_place};

    void RefreshData();
    // GAME_DATA_AVAILABLE: the pump's rebuild.
    void BrindlexGameDataHandler();

    // The first match in document order, or none.
    std::shared_ptr<Bundle> GetBundleById(int32_t bundleId) const;
    std::shared_ptr<Bundle> GetBundleByName(const Text& name) const;
    std::shared_ptr<Item> GetItemById(int32_t itemId) const;
    std::shared_ptr<Item> GetItemByName(const Text& name) const;
    std::shared_ptr<Item> GetGachaById(int32_t gachaId) const;
    std::shared_ptr<Item> GetGachaByName(const Text& name) const;
    std::shared_ptr<Currency> GetCurrencyById(int32_t currencyId) const;
    std::shared_ptr<Currency> GetCurrencyByName(const Text& name) const;
    // A new list of the gachas, in the order of Items.
    std::vector<std::shared_ptr<Item>> GetAllGachas() const;

private:
    // Fetches the catalogue and replaces the fields; nothing changes and nothing is logged
    // when the facade gives no text.
    void rebuild(const char* logLine);
    void UpdateBrindlexGameData();
    void AddDataToHelper(const std::optional<std::vector<data::gamedata::BrindlexCurrencyData>>& currencies,
                         const std::optional<std::vector<data::gamedata::BrindlexItemData>>& items,
                         const std::optional<std::vector<data::gamedata::BrindlexBundleData>>& bundles,
                         const std::optional<std::vector<data::gamedata::BrindlexShopTabData>>& shop);
};

}  // namespace sdk::helpers::gamedata
