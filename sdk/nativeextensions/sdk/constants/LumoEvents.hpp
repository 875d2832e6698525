// Type names of the notifications of the facade's own image loader.
#pragma once

namespace sdk::constants {

struct LumoEvents {
    static constexpr const char* LUMO_IMAGE_LOAD_PROGRESS = "LUMO_IMAGE_LOAD_PROGRESS";
    static constexpr const char* LUMO_IMAGE_LOAD_FAILED = "LUMO_IMAGE_LOAD_FAILED";
    static constexpr const char* LUMO_IMAGE_LOAD_SUCCESS = "LUMO_IMAGE_LOAD_SUCCESS";
};

}  // namespace sdk::constants
