#include "sdk/nativeextensions/sdk/data/ErrorData.hpp"

namespace sdk::data {

SDK_KIT_RECORD_DEFINE(ErrorData,
                      field<&ErrorData::id>("id"),
                      field<&ErrorData::name>("name"),
                      field<&ErrorData::message>("message"))

}  // namespace sdk::data
