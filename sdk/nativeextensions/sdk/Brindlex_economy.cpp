// The facade's economy, event and account operations. Each one is a row of
// BrindlexOperations.hpp; the bodies pass their parameters in order and write out the few that
// build JSON texts or convert numbers.
#include <limits>
#include <stdexcept>

#include "sdk/nativeextensions/sdk/Brindlex.hpp"
#include "sdk/nativeextensions/sdk/data/Conversions.hpp"
#include "sdk/nativeextensions/sdk/data/playerdata/UniquePlayerItemData.hpp"
#include "sdk/nativeextensions/sdk/helpers/gamedata/BrindlexGameDataHelper.hpp"
#include "sdk/nativeextensions/sdk/helpers/playerdata/PlayerObjects.hpp"
#include "sdk/nativeextensions/sdk/helpers/utils/JSONHelper.hpp"

namespace sdk {

namespace {

// Turns typed calls about currencies, items, bundles, events, login, data merging and remote
// configuration into native operations, and the answers back into numbers, flags, records or
// objects. Optional texts are wrapped by arg, where none becomes an empty value rather than an
// empty text, and then pass through callNone, callText, callFlag or invoke, which check the
// platform and log. Where a body would build a document, throw or give its own default, it tests
// isSupported itself first. Unique items travel as JSON records that join the catalogue entry from
// GameData with the player's own values.
rt::ExtValue arg(const Brindlex::Text& t) { return t ? rt::ExtValue(*t) : rt::ExtValue(); }

// A number text: blanks around it ignored, the empty text 0, a text that is no number NaN.
double numberOfText(const std::string& text) {
    std::optional<double> d = data::parseNumberText(text);
    // NaN keeps a malformed text apart from a real zero: "12" gives 12, "abc" gives NaN. Callers
    // have to test for it with isnan, since NaN compares unequal even to itself.
    return d ? *d : std::numeric_limits<double>::quiet_NaN();
}

// The answer itself as a real: a number unchanged, a text read as a number, anything else 0.
double numberOfAnswer(const std::optional<rt::ExtValue>& answer) {
    // No answer gives 0, which the live-event dates keep distinct from the -1 they return on an
    // unsupported platform.
    if (!answer) return 0;
    // get_if yields null when the answer holds another type, so the tests fall from one type to
    // the next. An int32_t widens to double without loss.
    if (const double* d = std::get_if<double>(&*answer)) return *d;
    if (const int32_t* i = std::get_if<int32_t>(&*answer)) return *i;
    // A text that is no number leaves here as NaN, not 0; the last return serves only answers that
    // are neither number nor text.
    if (const std::string* s = std::get_if<std::string>(&*answer)) return numberOfText(*s);
    return 0;
}

}  // namespace

// Wallet and inventory changes.
void Brindlex::AddCurrencyToWallet(int32_t currencyId, int32_t amount, Text reason, Text location,
                                   Text reasonDetails, Text transactionId) {
    // invoke asserts how many arguments there are, not their order, so two swapped texts such as
    // reason and location would go out unnoticed.
    callNone(Op::AddCurrencyToWallet,
             {currencyId, amount, arg(reason), arg(location), arg(reasonDetails), arg(transactionId)});
}
void Brindlex::SubtractCurrencyFromWallet(int32_t currencyId, int32_t amount, Text reason, Text location,
                                          Text reasonDetails, Text transactionId) {
    callNone(Op::SubtractCurrencyFromWallet,
             {currencyId, amount, arg(reason), arg(location), arg(reasonDetails), arg(transactionId)});
}
void Brindlex::AddItemToInventory(int32_t itemId, int32_t amount, Text reason, Text location, Text reasonDetails,
                                  Text transactionId) {
    callNone(Op::AddItemToInventory,
             {itemId, amount, arg(reason), arg(location), arg(reasonDetails), arg(transactionId)});
}
void Brindlex::SubtractItemFromInventory(int32_t itemId, int32_t amount, Text reason, Text location,
                                         Text reasonDetails, Text transactionId) {
    callNone(Op::SubtractItemFromInventory,
             {itemId, amount, arg(reason), arg(location), arg(reasonDetails), arg(transactionId)});
}
void Brindlex::SetCurrencyLimit(int32_t currencyId, int32_t limit) {
    callNone(Op::SetCurrencyLimit, {currencyId, limit});
}
void Brindlex::SetItemLimit(int32_t itemId, int32_t limit) { callNone(Op::SetItemLimit, {itemId, limit}); }
void Brindlex::ResetPlayerData() { callNone(Op::ResetPlayerData); }
void Brindlex::ResetInventory() { callNone(Op::ResetInventory); }
void Brindlex::ResetWallet() { callNone(Op::ResetWallet); }
// Differs from updatePlayerData only in the first letter: this one sends an operation to the
// native half, the other rebuilds the PlayerData helper when the pump reports new data.
void Brindlex::UpdatePlayerData() { callNone(Op::UpdatePlayerData); }

// Unique items.
Brindlex::UniqueItemPtr Brindlex::CreateUniqueItem(int32_t itemId, Text uniqueId) {
    // Tested before the id is checked, so an unsupported platform gives a null pointer even for an
    // id that would otherwise throw.
    if (!isSupported()) return nullptr;
    // Only the blank is refused; a tab or a line break passes.
    if (uniqueId && uniqueId->find(' ') != std::string::npos) {
        // The throw comes before invoke, which would have logged the operation, so its name is
        // logged here.
        Log(spec(Op::CreateUniqueItem).name);
        throw std::invalid_argument("UniqueId cannot contain whitespace, for uniqueId: " + *uniqueId);
    }
    // A missing answer is handed on to FromJSONString as none; from here on the method no longer
    // returns a null pointer, so a non-null result does not prove that the native half answered.
    Text answer = callText(Op::CreateUniqueItem, {itemId, arg(uniqueId)});
    const data::playerdata::UniquePlayerItemData r = data::playerdata::UniquePlayerItemData::FromJSONString(answer);
    // The record's fields are passed by position and must follow the constructor's parameter
    // order. The new object goes only to the caller; nothing here puts it into the inventory or
    // into PlayerData.
    return std::make_shared<helpers::playerdata::UniquePlayerItem>(
        r.id, r.name, r.type, r.amount, r.delta, r.imageUrl, r.reportingName, r.displayName, r.displayDescription,
        r.isGacha, r.content, r.properties, r.limit, r.isUnique, r.uniqueId, r.status, r.uniqueProperties);
}

// Builds the JSON text for one unique item: the catalogue entry supplies the base of the record,
// and the values that belong to the player's copy are laid over it. None means there is no
// document to send.
Brindlex::Text Brindlex::uniqueItemDocument(const helpers::playerdata::UniquePlayerItem* item,
                                            bool needCatalogue) const {
    if (!item) return std::nullopt;
    // GameData is empty until the second start-up stage has built it, so the lookup is skipped
    // then and the item counts as not found in the catalogue.
    std::shared_ptr<helpers::gamedata::Item> catalogue = GameData ? GameData->GetItemById(item->Id) : nullptr;
    // Only a removal asks for the catalogue entry. An add or update of an item the catalogue lacks
    // still gets a document, built from a null entry plus the fields set below.
    if (!catalogue && needCatalogue) return std::nullopt;
    data::playerdata::UniquePlayerItemData record(catalogue.get());
    // Set after construction so that the player's values win over whatever the catalogue entry put
    // into the record.
    record.status = item->Status;
    record.uniqueId = item->UniqueId;
    record.amount = item->Amount;
    record.delta = item->Delta;
    record.uniqueProperties = item->UniqueProperties;
    return record.toJSONString();
}

// Shared path of the add, update and remove operations, which differ only in op and in how they
// treat a missing item or catalogue entry.
void Brindlex::sendUniqueItem(Op op, const UniqueItemPtr& item, Text reason, Text location, Text reasonDetails,
                              Text transactionId) {
    // Comes before the null check, so a null item throws only on a supported platform.
    if (!isSupported()) return;
    const bool removing = op == Op::RemoveUniqueItemFromInventory;
    // Removal lets a null item through: uniqueItemDocument then returns none, and the operation
    // still goes out with an empty value as its document.
    if (!item && !removing) {
        // Nothing to add or update: refused rather than sending an empty document.
        Log(spec(op).name);
        throw std::invalid_argument(std::string(spec(op).name) + ": uniquePlayerItem cannot be null");
    }
    // removing doubles as needCatalogue, so a removal whose item is not in the catalogue also
    // sends an empty value in place of the document.
    const Text document = uniqueItemDocument(item.get(), removing);
    callNone(op, {arg(document), arg(reason), arg(location), arg(reasonDetails), arg(transactionId)});
}

void Brindlex::AddUniqueItemToInventory(const UniqueItemPtr& uniquePlayerItem, Text reason, Text location,
                                        Text reasonDetails, Text transactionId) {
    // The texts were taken by value, so they can be moved on without touching the caller's copies.
    sendUniqueItem(Op::AddUniqueItemToInventory, uniquePlayerItem, std::move(reason), std::move(location),
                   std::move(reasonDetails), std::move(transactionId));
}
void Brindlex::UpdateUniqueItemFromInventory(const UniqueItemPtr& uniquePlayerItem, Text reason, Text location,
                                             Text reasonDetails, Text transactionId) {
    sendUniqueItem(Op::UpdateUniqueItemFromInventory, uniquePlayerItem, std::move(reason), std::move(location),
                   std::move(reasonDetails), std::move(transactionId));
}
void Brindlex::RemoveUniqueItemFromInventory(const UniqueItemPtr& uniquePlayerItem, Text reason, Text location,
                                             Text reasonDetails, Text transactionId) {
    sendUniqueItem(Op::RemoveUniqueItemFromInventory, uniquePlayerItem, std::move(reason), std::move(location),
                   std::move(reasonDetails), std::move(transactionId));
}

// Bundles and gacha: the perk list as one JSON array text, none without a list.
void Brindlex::BuyBundle(int32_t bundleId, Text reason, Text location, Text reasonDetails, Text transactionId,
                         const PerkList& perkItems) {
    // callNone would stop on an unsupported platform anyway; returning here saves writing the perk
    // list as JSON first.
    if (!isSupported()) return;
    callNone(Op::BuyBundle, {bundleId, arg(reason), arg(location), arg(reasonDetails), arg(transactionId),
                             arg(data::playerdata::PerkItemData::listToJSON(perkItems))});
}
void Brindlex::OpenGacha(int32_t gachaId, Text reason, Text location, Text reasonDetails, const PerkList& perkItems) {
    if (!isSupported()) return;
    callNone(Op::OpenGacha, {gachaId, arg(reason), arg(location), arg(reasonDetails),
                             arg(data::playerdata::PerkItemData::listToJSON(perkItems))});
}

// Help centre and reward tokens.
void Brindlex::ShowHelpCenterWebview(Text url, const std::optional<rt::json::Value>& tags) {
    if (!isSupported()) return;
    // Absent tags go out as an empty value, unlike the validation data of UserLogin, which goes
    // out as a text in either case.
    callNone(Op::ShowHelpCenterWebview, {arg(url), tags ? rt::ExtValue(rt::json::write(*tags)) : rt::ExtValue()});
}
void Brindlex::ClaimToken(Text token, Text rewardType) { callNone(Op::ClaimToken, {arg(token), arg(rewardType)}); }

// Live events.
void Brindlex::RequestLiveEvent() { callNone(Op::RequestLiveEvent); }
void Brindlex::OpenLiveEvent() { callNone(Op::OpenLiveEvent); }
Brindlex::Text Brindlex::GetLiveEventConfig() { return callText(Op::GetLiveEventConfig); }
double Brindlex::GetLiveEventStartDate() {
    // -1 means the platform is unsupported. On a supported one, a missing answer or an answer of
    // another type gives 0, and a text such as "1500" gives 1500.
    if (!isSupported()) return -1;
    return numberOfAnswer(invoke(Op::GetLiveEventStartDate));
}
double Brindlex::GetLiveEventEndDate() {
    if (!isSupported()) return -1;
    return numberOfAnswer(invoke(Op::GetLiveEventEndDate));
}

// Tiered events; the native half knows which event's progress is meant.
void Brindlex::RequestTieredEvents() { callNone(Op::RequestTieredEvents); }
// None means there was no answer; an empty list means an answer came but held no events or could
// not be decoded into an array or object.
std::optional<std::vector<data::tieredevents::TieredEvent>> Brindlex::GetAllTieredEvents() {
    Text answer = callText(Op::GetAllTieredEvents);
    if (!answer) return std::nullopt;
    Log(*answer);
    std::vector<data::tieredevents::TieredEvent> events;
    const std::optional<rt::json::Value> decoded = helpers::utils::JSONHelper::JsonDecodeString(answer);
    if (decoded && decoded->isArray()) {
        for (const rt::json::Value& e : decoded->items())
            events.push_back(data::tieredevents::TieredEvent::FromJSONObject(e));
    } else if (decoded && decoded->isObject()) {
        // For an object only the member values become events. The keys are dropped, so {"7":
        // {...}} gives one event, read from the inner object alone.
        for (const rt::json::Member& m : decoded->members())
            events.push_back(data::tieredevents::TieredEvent::FromJSONObject(m.second));
    }
    return events;
}
std::optional<data::tieredevents::TieredEventProgress> Brindlex::GetTieredEventProgress(int32_t /*tieredEventId*/) {
    Text answer = callText(Op::GetTieredEventProgress);
    if (!answer) return std::nullopt;
    Log(*answer);
    return data::tieredevents::TieredEventProgress::FromJSONString(answer);
}
void Brindlex::ShowTieredEventProgress(int32_t /*tieredEventId*/) { callNone(Op::ShowTieredEventProgress); }

// Social login. The validation data is always written, so that none becomes the text "null".
void Brindlex::UserLogin(Text socialId, Text socialProvider, Text socialToken,
                         const std::optional<rt::json::Value>& socialValidationData) {
    if (!isSupported()) return;
    // Being a string, this reaches the native half as a text value and never as the empty value
    // that arg gives for none.
    const std::string validation = socialValidationData ? rt::json::write(*socialValidationData) : "null";
    callNone(Op::UserLogin, {arg(socialId), arg(socialProvider), arg(socialToken), validation});
}
void Brindlex::UserLogout(bool global) { callNone(Op::UserLogout, {global}); }
void Brindlex::UserPlayAsGuest() { callNone(Op::UserPlayAsGuest); }
void Brindlex::ShowUnauthorizedDialog(Text title, Text message, Text loginText, Text playAsGuestText) {
    callNone(Op::ShowUnauthorizedDialog, {arg(title), arg(message), arg(loginText), arg(playAsGuestText)});
}
bool Brindlex::IsLoggedIn() { return callFlag(Op::IsLoggedIn); }

// User-data sync and merge.
void Brindlex::RequestUserData() { callNone(Op::RequestUserData); }
void Brindlex::MergeUserData(Text mergeData, Text mergeType) {
    callNone(Op::MergeUserData, {arg(mergeData), arg(mergeType)});
}
void Brindlex::ShowMergeConflictDialog(Text title, Text message, Text localButtonText, Text remoteButtonText,
                                       Text mergeButtonText) {
    callNone(Op::ShowMergeConflictDialog,
             {arg(title), arg(message), arg(localButtonText), arg(remoteButtonText), arg(mergeButtonText)});
}
void Brindlex::ShowSyncErrorDialog(Text title, Text message, Text startMergeButtonText) {
    callNone(Op::ShowSyncErrorDialog, {arg(title), arg(message), arg(startMergeButtonText)});
}
void Brindlex::ShowMergeFailedDialog(Text title, Text message, Text retryButtonText, Text mergeData,
                                     Text mergeType) {
    callNone(Op::ShowMergeFailedDialog,
             {arg(title), arg(message), arg(retryButtonText), arg(mergeData), arg(mergeType)});
}
void Brindlex::ResetData() { callNone(Op::ResetData); }

// Remote configuration: the numeric values come as texts; any other answer gives 0.
Brindlex::Text Brindlex::getFirebaseInstanceId() { return callText(Op::getFirebaseInstanceId); }
void Brindlex::requestFirebaseRemoteConfig(double cacheExpiration) {
    callNone(Op::requestFirebaseRemoteConfig, {cacheExpiration});
}
void Brindlex::setFirebaseRemoteConfigDefaults(Text defaultValues) {
    callNone(Op::setFirebaseRemoteConfigDefaults, {arg(defaultValues)});
}
bool Brindlex::getBooleanFirebaseRemoteConfig(Text key, Text nameSpace) {
    // callFlag accepts only the exact text "true", so a key whose value is "1" or "TRUE" reads as
    // false, just like a missing one.
    return callFlag(Op::getBooleanFirebaseRemoteConfig, {arg(key), arg(nameSpace)});
}
double Brindlex::getDoubleFirebaseRemoteConfig(Text key, Text nameSpace) {
    Text value = callText(Op::getDoubleFirebaseRemoteConfig, {arg(key), arg(nameSpace)});
    // 0 stands for no text answer, while a text that is no number gives NaN: "2.5" reads as 2.5,
    // "fast" as NaN.
    return value ? numberOfText(*value) : 0;
}
double Brindlex::getLongFirebaseRemoteConfig(Text key, Text nameSpace) {
    Text value = callText(Op::getLongFirebaseRemoteConfig, {arg(key), arg(nameSpace)});
    // The value passes through a double, which holds whole numbers exactly only up to 2^53;
    // 9007199254740993 cannot be told from 9007199254740992 in the result.
    return value ? numberOfText(*value) : 0;
}
Brindlex::Text Brindlex::getStringFirebaseRemoteConfig(Text key, Text nameSpace) {
    return callText(Op::getStringFirebaseRemoteConfig, {arg(key), arg(nameSpace)});
}

}  // namespace sdk
