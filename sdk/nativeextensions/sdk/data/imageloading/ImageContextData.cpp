#include "sdk/nativeextensions/sdk/data/imageloading/ImageContextData.hpp"

namespace sdk::data::imageloading {

using ::sdk::data::field;

SDK_KIT_RECORD_DEFINE(ImageContextData,
                      field<&ImageContextData::id>("id"),
                      field<&ImageContextData::imageType>("imageType"),
                      field<&ImageContextData::imageUrl>("imageUrl"))

}  // namespace sdk::data::imageloading
