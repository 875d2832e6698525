// The catalogue's objects as the catalogue helper keeps them: each made by a constructor from
// the values of one record, keeping them; lists converted element by element when the object
// is built (an absent list gives an empty one); decoded properties shared, not copied.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexBundleItemData.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexBundlePriceData.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexShopEntryData.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexShopImageEntry.hpp"
#include "sdk/nativeextensions/sdk/data/gamedata/BrindlexShopTabData.hpp"
#include "sdk/nativeextensions/sdk/helpers/gamedata/BrindlexGachaContent.hpp"

namespace sdk::helpers::gamedata {

using Text = std::optional<std::string>;
using Object = std::optional<rt::json::Value>;

// The local path of a catalogue picture when the native half holds it; otherwise asks for the
// picture (answered later by IMAGE_LOAD_SUCCESS or IMAGE_LOAD_FAILED) and gives none. Nothing
// is remembered: each call that finds no path asks again.
Text imagePathOrRequest(const Text& imageUrl, int32_t id, const char* kind);

// True for a present, non-empty address.
inline bool hasImageAddress(const Text& imageUrl) { return imageUrl && !imageUrl->empty(); }

// Closed after construction: the fields are private and have no setters. The text getters return
// references into the object, so a caller must keep the currency alive while using them.
class Currency {
public:
    Currency(int32_t id, Text name, int32_t type, Text imageURL, Text displayName, Text displayDescription,
             int32_t limit);
    // Lets a derived object such as PlayerCurrency be deleted through a Currency pointer.
    // Declaring it also leaves the class without an implicit move, so moving a Currency copies its
    // texts.
    virtual ~Currency() = default;

    int32_t GetId() const { return Id; }
    const Text& GetName() const { return Name; }
    int32_t GetType() const { return Type; }
    const Text& GetDisplayName() const { return DisplayName; }
    const Text& GetDisplayDescription() const { return DisplayDescription; }
    int32_t GetLimit() const { return Limit; }
    // More than a getter: when there is no local path, the call sends a picture request.
    Text GetImagePath() const;
    bool HasImage() const { return hasImageAddress(ImageURL); }

private:
    int32_t Id;
    Text Name;
    int32_t Type;
    Text ImageURL;
    Text DisplayName;
    Text DisplayDescription;
    int32_t Limit;
};

// The kept form of one BrindlexGachaContent record, held by value in Item::Content. Amount, weight
// and position stay as the record gave them: nothing here sorts by position or adds up the
// weights.
class GachaContent {
public:
    GachaContent(int32_t id, Text type, int32_t amount, int32_t weight, int32_t position, Text imageUrl);

    int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }
    int32_t GetAmount() const { return Amount; }
    int32_t GetWeight() const { return Weight; }
    int32_t GetPosition() const { return Position; }
    const Text& getImageUrl() const { return ImageUrl; }

private:
    int32_t Id;
    Text Type;
    int32_t Amount;
    int32_t Weight;
    int32_t Position;
    Text ImageUrl;
};

// One catalogue item; its fields are public.
class Item {
public:
    Item(int32_t id, Text name, int32_t type, Text imageUrl, Text reportingName, Text displayName,
         Text displayDescription, bool isGacha, const std::optional<std::vector<BrindlexGachaContent>>& content,
         Object properties, int32_t limit, bool isUnique);
    // Needed because PlayerItem and UniquePlayerItem derive from Item; as in Currency, it turns
    // moves of an Item into copies.
    virtual ~Item() = default;

    // The fields can be written, and items are handed around by shared pointer, so a change made
    // through one pointer is seen by every holder of the same item.
    int32_t Id;
    Text Name;
    int32_t Type;
    Text ImageURL;
    Text ReportingName;
    Text DisplayName;
    Text DisplayDescription;
    // Content is filled from the record whatever this flag says. The player-data helper picks out
    // gachas by the flag, not by a non-empty Content.
    bool IsGacha;
    std::vector<GachaContent> Content;
    Object Properties;
    int32_t Limit;
    bool IsUnique;

    Text GetImagePath() const;
    bool HasImage() const { return hasImageAddress(ImageURL); }
};

// Names its currency by id alone. The currency itself comes from a lookup such as GetCurrencyById,
// which can give none.
class BundlePrice {
public:
    BundlePrice(int32_t currencyId, int32_t value) : CurrencyId(currencyId), Value(value) {}
    int32_t GetCurrencyId() const { return CurrencyId; }
    int32_t GetValue() const { return Value; }

private:
    int32_t CurrencyId;
    int32_t Value;
};

// Keeps the record's id, type text and amount without checking that the id exists in the
// catalogue, so a lookup by it must allow for no match.
class BundleItem {
public:
    BundleItem(int32_t id, Text type, int32_t amount) : Id(id), Type(std::move(type)), Amount(amount) {}
    int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }
    int32_t GetAmount() const { return Amount; }

private:
    int32_t Id;
    Text Type;
    int32_t Amount;
};

// Unlike Item, a bundle cannot be changed through its interface: it has no setters and returns its
// lists as const references. Prices and items are held by value, so they live exactly as long as
// the bundle.
class Bundle {
public:
    Bundle(int32_t id, Text name, const std::optional<std::vector<data::gamedata::BrindlexBundlePriceData>>& prices,
           const std::optional<std::vector<data::gamedata::BrindlexBundleItemData>>& items, Text imageURL,
           Text displayName, Text displayDescription, Object properties);

    int32_t GetId() const { return Id; }
    const Text& GetName() const { return Name; }
    const Text& GetDisplayName() const { return DisplayName; }
    const Text& GetDisplayDescription() const { return DisplayDescription; }
    const Object& GetProperties() const { return Properties; }
    const std::vector<BundlePrice>& GetPrices() const { return Prices; }
    const std::vector<BundleItem>& GetItems() const { return Items; }
    Text GetImagePath() const;
    bool HasImage() const { return hasImageAddress(ImageURL); }

private:
    int32_t Id;
    Text Name;
    Text ImageURL;
    Text DisplayName;
    Text DisplayDescription;
    Object Properties;
    std::vector<BundlePrice> Prices;
    std::vector<BundleItem> Items;
};

// Carries a name and an address only. It has no GetImagePath of its own; a caller who wants the
// local picture can pass the address to imagePathOrRequest with an id and a kind.
class ImageEntry {
public:
    ImageEntry(Text name, Text imageUrl) : Name(std::move(name)), ImageUrl(std::move(imageUrl)) {}
    const Text& GetName() const { return Name; }
    const Text& GetImageUrl() const { return ImageUrl; }

private:
    Text Name;
    Text ImageUrl;
};

// One entry of a tab, and the only shop object with setters: its id and type can be replaced after
// construction, while label, position, properties and image entries stay fixed.
class Entry {
public:
    Entry(int32_t id, Text type, Text label, int32_t position,
          const std::optional<std::vector<data::gamedata::BrindlexShopImageEntry>>& imageEntries, Object properties);

    int32_t GetId() const { return Id; }
    const Text& GetType() const { return Type; }  // "BUNDLE" when the id names a bundle
    const Text& GetLabel() const { return Label; }
    int32_t GetPosition() const { return Position; }
    const std::vector<ImageEntry>& GetImageEntries() const { return ImageEntries; }
    const Object& GetProperties() const { return Properties; }
    // Leaves the type alone. Since the type tells what the id refers to, pointing an entry at
    // something of another kind takes SetType as well.
    void SetId(int32_t id) { Id = id; }
    // Replaces the text that an earlier GetType reference refers to, so a caller who needs the old
    // type must have copied it.
    void SetType(Text type) { Type = std::move(type); }

private:
    int32_t Id;
    Text Type;
    Text Label;
    int32_t Position;
    Object Properties;
    std::vector<ImageEntry> ImageEntries;
};

class Tab {
public:
    // The entries come before the image entries, the reverse of the record's order.
    Tab(Text name, const std::optional<std::vector<data::gamedata::BrindlexShopEntryData>>& entries,
        const std::optional<std::vector<data::gamedata::BrindlexShopImageEntry>>& imageEntries, Object properties);

    const Text& GetName() const { return Name; }
    // The list is const but the entries are not: SetId or SetType on an element changes the entry
    // for everyone who holds it.
    const std::vector<std::shared_ptr<Entry>>& GetEntries() const { return Entries; }
    const std::vector<ImageEntry>& GetImageEntries() const { return ImageEntries; }
    const Object& GetProperties() const { return Properties; }

private:
    Text Name;
    Object Properties;
    std::vector<std::shared_ptr<Entry>> Entries;
    std::vector<ImageEntry> ImageEntries;
};

// The root of the shop tree. Copying a Shop copies only the pointers, so both copies show the same
// tabs and entries.
class Shop {
public:
    // An absent list gives a shop without tabs, not a missing shop. Being explicit, it keeps a tab
    // list from turning into a Shop unnoticed.
    explicit Shop(const std::optional<std::vector<data::gamedata::BrindlexShopTabData>>& tabs);
    const std::vector<std::shared_ptr<Tab>>& GetTabs() const { return Tabs; }

private:
    std::vector<std::shared_ptr<Tab>> Tabs;
};

}  // namespace sdk::helpers::gamedata
