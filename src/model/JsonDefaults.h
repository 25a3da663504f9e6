// Lookups of an object member with a default for an absent key: what the model's readers do for every key.
// A member of the wrong type still throws Shell::Json::Error.
#pragma once

#include "shell/Json.h"

#include <string_view>

namespace Game::JsonDefaults {

inline bool Bool(const Shell::Json::Value& object, std::string_view key, bool fallback)
{
    const auto* member = Shell::Json::Find(object, key);
    return member ? Shell::Json::ToBool(*member) : fallback;
}

inline QString String(const Shell::Json::Value& object, std::string_view key, const QString& fallback)
{
    const auto* member = Shell::Json::Find(object, key);
    return member ? Shell::Json::ToString(*member) : fallback;
}

} // namespace Game::JsonDefaults
