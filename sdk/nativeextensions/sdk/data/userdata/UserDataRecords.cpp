// Field tables of the merge-conflict records, keys in read order.
#include "sdk/nativeextensions/sdk/data/userdata/MergeConflictData.hpp"

namespace sdk::data::userdata {

using ::sdk::data::field;
namespace kinds = ::sdk::data::kinds;

namespace {

// A list that is never absent: the record starts with it empty, and a present value fills it
// element by element as any record list.
template <class R>
struct PresentList {
    using type = std::vector<R>;
    static type initial() { return {}; }
    static void read(type& f, ::sdk::data::Member m, std::string_view owner) {
        typename kinds::List<R>::type list;
        kinds::List<R>::read(list, m, owner);
        if (list) f = std::move(*list);
    }
    static rt::json::Value write(const type& f) { return kinds::List<R>::write(f); }
};

}  // namespace

SDK_KIT_RECORD_DEFINE(MergeConflictData,
                      field<&MergeConflictData::playerData>("playerData"),
                      field<&MergeConflictData::gameState>("gameState"),
                      field<&MergeConflictData::metaData>("metaData"))

SDK_KIT_RECORD_DEFINE(ConflictedPlayerData,
                      field<&ConflictedPlayerData::wallet>("wallet"),
                      field<&ConflictedPlayerData::inventory>("inventory"))

SDK_KIT_RECORD_DEFINE(ConflictedGameStateData,
                      field<&ConflictedGameStateData::gameStates, PresentList<ConflictedGameStateObjectData>>(
                          "gameStates"))

SDK_KIT_RECORD_DEFINE(ConflictedGameStateObjectData,
                      field<&ConflictedGameStateObjectData::access>("access"),
                      field<&ConflictedGameStateObjectData::data>("data"))

// Null is not tested first here: a null real reads as 0, unlike the other records.
SDK_KIT_RECORD_DEFINE(MetaData,
                      field<&MetaData::clientTime, kinds::PayloadReal>("clientTime"),
                      field<&MetaData::timezoneOffset, kinds::PayloadReal>("timezoneOffset"),
                      field<&MetaData::deviceModel>("deviceModel"),
                      field<&MetaData::serverTime, kinds::PayloadReal>("serverTime"),
                      field<&MetaData::appVersion>("appVersion"))

}  // namespace sdk::data::userdata
