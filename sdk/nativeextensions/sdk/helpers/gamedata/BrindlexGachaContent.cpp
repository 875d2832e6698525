/*
 * Supplies the table that maps gacha content members to their JSON keys.
 */
#include "sdk/nativeextensions/sdk/helpers/gamedata/BrindlexGachaContent.hpp"

namespace sdk::helpers::gamedata {

const ::sdk::data::FieldTable<BrindlexGachaContent>& BrindlexGachaContent::jsonFields() {
    using ::sdk::data::field;
    using C = BrindlexGachaContent;
    // No kind is given, so field picks the conversion itself; the table is built once, on the
    // first call.
    static const ::sdk::data::FieldTable<C> table{
        field<&C::id>("id"),         field<&C::type>("type"),         field<&C::amount>("amount"),
        field<&C::weight>("weight"), field<&C::position>("position"), field<&C::imageUrl>("imageUrl")};
    return table;
}

}  // namespace sdk::helpers::gamedata
