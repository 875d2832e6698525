// One content entry of a gacha: the one form in which gacha content passes between records and
// objects. It has no readers of its own; the item readers build it from each content element.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "sdk/nativeextensions/sdk/data/RecordFields.hpp"

namespace sdk::helpers::gamedata {

struct BrindlexGachaContent {
    int32_t id = 0;
    std::optional<std::string> type;
    int32_t amount = 0;
    int32_t weight = 0;
    int32_t position = 0;
    std::optional<std::string> imageUrl;

    BrindlexGachaContent() = default;
    BrindlexGachaContent(int32_t id, std::optional<std::string> type, int32_t amount, int32_t weight,
                         int32_t position, std::optional<std::string> imageUrl)
        : id(id), type(std::move(type)), amount(amount), weight(weight), position(position),
          imageUrl(std::move(imageUrl)) {}

    // The members "id", "type", "amount", "weight", "position", "imageUrl", converted as fields.
    static const ::sdk::data::FieldTable<BrindlexGachaContent>& jsonFields();
};

}  // namespace sdk::helpers::gamedata
