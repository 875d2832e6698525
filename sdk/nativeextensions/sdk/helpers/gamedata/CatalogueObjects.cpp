/*
 * Turns decoded catalogue records into the objects the helpers hand out: a shop makes its tabs, a
 * tab makes its entries, and each list keeps the order of its records. Texts are moved into the
 * fields, while lists come by const reference and are copied element by element, so the records
 * keep their contents. The GetImagePath methods all meet in imagePathOrRequest, the one place here
 * that calls the kit; building an object requests no picture.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/CatalogueObjects.hpp"

#include "sdk/nativeextensions/sdk/Brindlex.hpp"

namespace sdk::helpers::gamedata {

namespace {

// Used by both Entry and Tab. An absent list and an empty one both give an empty vector, so the
// difference is lost from here on.
std::vector<ImageEntry> imageEntriesOf(const std::optional<std::vector<data::gamedata::BrindlexShopImageEntry>>& list) {
    std::vector<ImageEntry> out;
    if (!list) return out;
    out.reserve(list->size());
    for (const auto& e : *list) out.emplace_back(e.name, e.imageUrl);
    return out;
}

}  // namespace

// The result can change between two calls: the first may find no path and send the request with
// the id and kind, and a later one returns the path once the kit has it. Nothing here waits, so
// the caller has to ask again. The address is passed on as it is, present or not; HasImage is the
// separate test.
Text imagePathOrRequest(const Text& imageUrl, int32_t id, const char* kind) {
    Brindlex& kit = Brindlex::GetInstance();
    if (Text path = kit.GetImagePath(imageUrl)) return path;
    kit.RequestImage(imageUrl, id, std::string(kind));
    return std::nullopt;
}

Currency::Currency(int32_t id, Text name, int32_t type, Text imageURL, Text displayName, Text displayDescription,
                   int32_t limit)
    : Id(id), Name(std::move(name)), Type(type), ImageURL(std::move(imageURL)), DisplayName(std::move(displayName)),
      DisplayDescription(std::move(displayDescription)), Limit(limit) {}

Text Currency::GetImagePath() const { return imagePathOrRequest(ImageURL, Id, "currency"); }

GachaContent::GachaContent(int32_t id, Text type, int32_t amount, int32_t weight, int32_t position, Text imageUrl)
    : Id(id), Type(std::move(type)), Amount(amount), Weight(weight), Position(position),
      ImageUrl(std::move(imageUrl)) {}

Item::Item(int32_t id, Text name, int32_t type, Text imageUrl, Text reportingName, Text displayName,
           Text displayDescription, bool isGacha, const std::optional<std::vector<BrindlexGachaContent>>& content,
           Object properties, int32_t limit, bool isUnique)
    : Id(id), Name(std::move(name)), Type(type), ImageURL(std::move(imageUrl)),
      ReportingName(std::move(reportingName)), DisplayName(std::move(displayName)),
      DisplayDescription(std::move(displayDescription)), IsGacha(isGacha), Properties(std::move(properties)),
      Limit(limit), IsUnique(isUnique) {
    // Content starts empty and is filled only after the other fields are set. The elements are
    // copied, so the caller's list keeps its texts.
    if (content) {
        Content.reserve(content->size());
        for (const auto& c : *content) Content.emplace_back(c.id, c.type, c.amount, c.weight, c.position, c.imageUrl);
    }
}

Text Item::GetImagePath() const { return imagePathOrRequest(ImageURL, Id, "item"); }

Bundle::Bundle(int32_t id, Text name, const std::optional<std::vector<data::gamedata::BrindlexBundlePriceData>>& prices,
               const std::optional<std::vector<data::gamedata::BrindlexBundleItemData>>& items, Text imageURL,
               Text displayName, Text displayDescription, Object properties)
    : Id(id), Name(std::move(name)), ImageURL(std::move(imageURL)), DisplayName(std::move(displayName)),
      DisplayDescription(std::move(displayDescription)), Properties(std::move(properties)) {
    // Nothing is merged: two prices of 100 and 50 in currency 3 stay two entries, not one of 150.
    if (prices)
        for (const auto& p : *prices) Prices.emplace_back(p.currencyId, p.value);
    if (items)
        for (const auto& i : *items) Items.emplace_back(i.id, i.type, i.amount);
}

Text Bundle::GetImagePath() const { return imagePathOrRequest(ImageURL, Id, "bundle"); }

Entry::Entry(int32_t id, Text type, Text label, int32_t position,
             const std::optional<std::vector<data::gamedata::BrindlexShopImageEntry>>& imageEntries, Object properties)
    : Id(id), Type(std::move(type)), Label(std::move(label)), Position(position), Properties(std::move(properties)),
      ImageEntries(imageEntriesOf(imageEntries)) {}

Tab::Tab(Text name, const std::optional<std::vector<data::gamedata::BrindlexShopEntryData>>& entries,
         const std::optional<std::vector<data::gamedata::BrindlexShopImageEntry>>& imageEntries, Object properties)
    : Name(std::move(name)), Properties(std::move(properties)), ImageEntries(imageEntriesOf(imageEntries)) {
    // Entries are shared objects, so a holder can keep one after its tab is gone.
    if (entries)
        for (const auto& e : *entries)
            Entries.push_back(std::make_shared<Entry>(e.id, e.type, e.label, e.position, e.imageEntries, e.properties));
}

Shop::Shop(const std::optional<std::vector<data::gamedata::BrindlexShopTabData>>& tabs) {
    if (tabs)
        for (const auto& t : *tabs)
            Tabs.push_back(std::make_shared<Tab>(t.name, t.entries, t.imageEntries, t.properties));
}

}  // namespace sdk::helpers::gamedata
